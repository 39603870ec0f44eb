/*
 * Holds a text with its style, reveal position and caret, and turns each change of these into a
 * new TextGraphic through refresh(). Measurements are read back from that graphic. The typewriter
 * tween and the blinking timer alter only the reveal position and the caret, so the finished
 * layout can be reused between their steps. Edits by the player work at the end of the text and go
 * through setText() before `changed` is sent.
 */
#include "engine/TextField.h"

#include <glib.h>

#include <algorithm>

#include "engine/Language.h"
#include "engine/Stage.h"
#include "engine/TextGraphic.h"

namespace glimmora {
namespace {

constexpr auto CARET_BLINK = 500ms;
/// In bytes, and more than any field can show. It keeps a huge paste or a server's flood from stalling the layout.
constexpr std::size_t LONGEST_TEXT = 1024;

std::string validUtf8(std::string_view text) {
    if (text.empty()) return {};
    // GLib allocates the repaired text, so it must go back through g_free; the return value is a
    // copy.
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    return valid.get();
}

/// The start of the character in which the byte at `index` lies.
std::size_t characterStart(const std::string& text, std::size_t index) {
    while (index > 0 && index < text.size() && (text[index] & 0xc0) == 0x80) --index;
    return index;
}

std::string showable(std::string_view text) {
    std::string valid = validUtf8(text);
    // If the limit of 1024 falls inside a three-byte character that starts at 1022, the text is
    // cut at 1022.
    valid.resize(characterStart(valid, std::min(valid.size(), LONGEST_TEXT)));
    return valid;
}

}  // namespace

TextField::TextField(TextStyle style, std::string_view text) : _style(std::move(style)), _text(showable(text)) {
    refresh();
}

void TextField::setText(std::string_view text) {
    // Cancelled before the early return, or a running typewriter would go on moving the reveal.
    // The same text still counts as a change while it is only partly revealed.
    _typing.cancel();
    if (text == _text && _revealed == std::string::npos) return;
    _text = showable(text);
    _revealed = std::string::npos;
    refresh();
}

Tween TextField::typewrite(std::string_view text, Duration time, Ease ease) {
    setText(text);
    _revealed = 0;
    refresh();
    return _typing = tween(time, ease).onUpdate([this](double progress) {
        const auto bytes = static_cast<std::size_t>(std::max(progress, 0.0) * static_cast<double>(_text.size()));
        // Progress counts bytes, but only whole characters show: in 12 bytes of three-byte
        // letters, 0.4 gives byte 4, which moves back to 3 and shows one letter.
        _revealed = progress >= 1 ? std::string::npos : characterStart(_text, bytes);
        refresh();
    });
}

void TextField::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    refresh();
}

void TextField::setColor(const Color& color) {
    TextStyle style = _style;
    style.color = color;
    style.gradient.clear();
    setStyle(style);
}

void TextField::setSize(double size) {
    TextStyle style = _style;
    style.size = size;
    setStyle(style);
}

double TextField::textWidth() const {
    return laidOut().textBounds().width;
}
double TextField::textHeight() const {
    return laidOut().textBounds().height;
}
Rect TextField::letterBounds() const {
    return laidOut().letterBounds();
}
bool TextField::isClipped() const {
    return laidOut().isClipped();
}

void TextField::makeEditable() {
    // A second call must not add a second press handler.
    if (std::exchange(_editable, true)) return;
    onPress([this] { Stage::getInstance().setFocus(this); });
    refresh();
}

void TextField::setFocused(bool focused) {
    _blink.cancel();
    if (focused) {
        _blink = every(CARET_BLINK, [this] {
            _caret = !_caret;
            refresh();
        });
    }
    // The caret starts visible on focus, without waiting for the first blink, and is gone once
    // focus is lost.
    _caret = focused;
    refresh();
    (focused ? focusIn : focusOut).emit();
}

void TextField::insert(std::string_view typed) {
    std::string text = _text + validUtf8(typed);
    std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes are skipped, so the limit counts characters rather than bytes. With a
        // limit of 3, "abcd" is cut when the fourth start is met, at index 3.
        if ((text[at] & 0xc0) == 0x80) continue;
        if (characters++ == _maxChars) {
            text.resize(at);
            break;
        }
    }
    // Nothing is sent when the typed text was dropped entirely, as in a full field.
    if (text == _text) return;
    setText(text);
    changed.emit();
}

void TextField::eraseLast() {
    if (_text.empty()) return;
    setText(_text.substr(0, characterStart(_text, _text.size() - 1)));
    changed.emit();
}

void TextField::refresh() {
    const bool japanese = Locale::exists() && Locale::getInstance().language == Language::JAPANESE;
    // The previous graphic lends its layout when text, style, editability and language are
    // unchanged. The cast holds because this class sets no other kind of graphic on itself.
    setGraphic(std::make_shared<TextGraphic>(_text, _style, TextGraphic::Mode{_revealed, _editable, _caret, japanese},
                                             static_cast<const TextGraphic*>(graphic().get())));
}

const TextGraphic& TextField::laidOut() const {
    return static_cast<const TextGraphic&>(*graphic());
}

}  // namespace glimmora
