#pragma once

#include "engine/DisplayObject.h"
#include "engine/TextStyle.h"

namespace glimmora {

class TextGraphic;

/// Live text. It is always plain: nothing in it is read as markup. CR, LF and CR LF break lines.
/// Its face follows the interface language as it stood when the text or style was last set.
class TextField final : public DisplayObject {
public:
    explicit TextField(TextStyle style = {}, std::string_view text = "");

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// Sets the text and reveals it letter by letter, already laid out as it will stand in the end.
    Tween typewrite(std::string_view text, Duration time, Ease ease = Ease::LINEAR);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setColor(const Color& color);
    void setSize(double size);

    double textWidth() const;
    double textHeight() const;
    /// Around its letters as drawn, in its own coordinates; empty without text.
    Rect letterBounds() const;
    /// True when it does not fit its box even at the smallest size, and so is cut short, or its letters are drawn
    /// outside it.
    bool isClipped() const;

    /// From now on a tap gives it the keyboard. It accepts anything; judging the text is for its owner.
    void makeEditable();
    /// The player can type no more than this many characters into it; what goes past them is dropped.
    void setMaxChars(std::size_t characters) { _maxChars = characters; }
    Signal<> focusIn;
    /// Also sent when Enter is pressed.
    Signal<> focusOut;
    /// After each edit by the player.
    Signal<> changed;

private:
    friend class Stage;

    void setFocused(bool focused);
    void insert(std::string_view typed);
    void eraseLast();
    void refresh();
    const TextGraphic& laidOut() const;

    TextStyle _style;
    std::string _text;
    std::size_t _revealed = std::string::npos;
    Tween _typing;
    bool _editable = false;
    std::size_t _maxChars = std::string::npos;
    bool _caret = false;
    Timer _blink;
};

}  // namespace glimmora
