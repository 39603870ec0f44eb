#include "engine/TextGraphic.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/Package.h"

namespace glimmora {
namespace {

/// Korean and English are set in the Korean face, Japanese in the Japanese one. Each covers what the other lacks:
/// the Korean face has kana, the Japanese face no Hangul.
constexpr auto KOREAN_FACE_FILE = "fonts/NanumGothicBold.ttf";
constexpr auto JAPANESE_FACE_FILE = "fonts/Mplus1-Bold.otf";
constexpr auto KOREAN_FACES = "NanumGothic,M PLUS 1";
constexpr auto JAPANESE_FACES = "M PLUS 1,NanumGothic";
constexpr auto JAPANESE_FACE = "M PLUS 1";
constexpr double SMALLEST_SHARE = 0.7;
/// Lines that their writer broke by hand would rather shrink to this than wrap.
constexpr double HAND_BROKEN_SHARE = 0.8;
constexpr double SHRINK_STEP = 0.05;
constexpr double LINE_HEIGHT = 1.15;
constexpr double ITALIC_SLANT = 0.18;
constexpr double SHADOW_DROP = 0.07;
constexpr double CARET_WIDTH = 2;
/// Letters may reach this far past their box, and a little further for each unit of their size, before they
/// count as leaving it: the side bearings of large letters and an italic's lean reach past the box by design.
constexpr double BOX_SLACK = 2;
constexpr double BOX_SLACK_PER_SIZE = 0.05;
/// Longer runs without a space are phrases of a script that needs none, and break between their pieces.
constexpr long LONGEST_WORD = 12;
constexpr auto ELLIPSIS = "\u2026";

/// Pango's fonts and layouts are shared by every text and may be used by one thread at a time, so each use of them
/// holds this. The paths that they give are stroked and filled on any number of threads at once.
std::mutex& pangoLock() {
    static std::mutex lock;
    return lock;
}

/// Lets go of a layout under the lock.
struct LayoutRelease {
    void operator()(PangoLayout* layout) const {
        const std::scoped_lock lock(pangoLock());
        g_object_unref(layout);
    }
};

/// A context that knows the package's fonts and no other, with metrics that do not depend on the scale.
PangoContext* fontContext() {
    static PangoContext* const context = [] {
        FcConfig* config = FcConfigCreate();
        for (const char* face : {KOREAN_FACE_FILE, JAPANESE_FACE_FILE}) {
            const std::string file = Package::installedRoot() + '/' + face;
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
        }
        PangoFontMap* fonts = pango_cairo_font_map_new();
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
        FcConfigDestroy(config);
        PangoContext* made = pango_font_map_create_context(fonts);
        g_object_unref(fonts);

        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

Rect toRect(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

/// 0 for what is not kana, 1 for hiragana, 2 for katakana and the prolonged-sound mark.
int kanaKind(gunichar character) {
    if (character >= 0x3040 && character < 0x30a0) return 1;
    return character >= 0x30a0 && character < 0x3100 ? 2 : 0;
}

/// Keeps the bytes from `start` to `end` on one line.
void keepTogether(PangoAttrList* attributes, std::size_t start, std::size_t end) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, whole);
}

/// A long run of kana breaks after its commas and stops, or where hiragana meets katakana, rather than in the middle
/// of a word; pieces that are still too long may break anywhere.
void keepPiecesWhole(PangoAttrList* attributes, const std::string& text, std::size_t start, std::size_t end) {
    std::size_t pieceStart = start;
    for (std::size_t at = start; at < end;) {
        const char* here = text.data() + at;
        const std::size_t next = g_utf8_next_char(here) - text.data();
        const gunichar character = g_utf8_get_char(here);
        const int kind = kanaKind(character);
        const int nextKind = next < end ? kanaKind(g_utf8_get_char(text.data() + next)) : 0;
        const bool stop = character == U'、' || character == U'。' || character == U'！' || character == U'？';
        if (next == end || stop || (kind && nextKind && kind != nextKind)) {
            const long length = g_utf8_strlen(text.data() + pieceStart, static_cast<gssize>(next - pieceStart));
            if (length <= LONGEST_WORD) keepTogether(attributes, pieceStart, next);
            pieceStart = next;
        }
        at = next;
    }
}

/// Hangul and kana would otherwise break in the middle of a word.
void keepWordsWhole(PangoAttrList* attributes, const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min({text.find_first_of(" \r\n", start), text.find("\u3000", start), text.size()});
        if (g_utf8_strlen(text.data() + start, static_cast<gssize>(end - start)) <= LONGEST_WORD) {
            keepTogether(attributes, start, end);
        } else {
            keepPiecesWhole(attributes, text, start, end);
        }
        start = end < text.size() ? g_utf8_next_char(text.data() + end) - text.data() : end;
    }
}

/// Kana and the marks that go with them: the prolonged-sound mark, the middle dot, the ideographic space and
/// punctuation, and the full-width forms.
bool isJapanese(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA ||
           (character >= 0x3000 && character <= 0x30ff) || (character >= 0xff01 && character <= 0xff9f);
}

/// Japanese within Korean or English text, such as a lesson's words, is still set in the Japanese face. Kana have
/// their own spacing: the tracking of a title is for Latin capitals and Hangul.
void setJapaneseRuns(PangoAttrList* attributes, const std::string& text, bool inJapaneseFace, double kanaSpacing) {
    const char* const begin = text.c_str();
    for (const char* at = begin; *at;) {
        if (!isJapanese(g_utf8_get_char(at))) {
            at = g_utf8_next_char(at);
            continue;
        }
        const char* end = at;
        while (*end && isJapanese(g_utf8_get_char(end))) end = g_utf8_next_char(end);
        for (PangoAttribute* run : {inJapaneseFace ? nullptr : pango_attr_family_new(JAPANESE_FACE),
                                    pango_attr_letter_spacing_new(pango_units_from_double(kanaSpacing))}) {
            if (!run) continue;
            run->start_index = static_cast<guint>(at - begin);
            run->end_index = static_cast<guint>(end - begin);
            pango_attr_list_insert(attributes, run);
        }
        at = end;
    }
}

double alignShare(TextStyle::Align align) {
    return align == TextStyle::Align::START ? 0 : align == TextStyle::Align::MIDDLE ? 0.5 : 1;
}

}  // namespace

struct TextGraphic::Layout {
    /// Made under the lock.
    std::unique_ptr<PangoLayout, LayoutRelease> pango{pango_layout_new(fontContext())};
    TextStyle style;
    bool japanese;
    double size = 0;
    /// Where pango's own origin lies.
    Point origin;
    Rect extent;
    /// Where the glyphs themselves are drawn, before outline, slant and shadow.
    Rect ink;
    bool clipped = false;

    Layout(const std::string& text, TextStyle textStyle, bool editable, bool inJapanese)
        : style(std::move(textStyle)), japanese(inJapanese) {
        setUp(text);
        const double smallest = style.smallestShare > 0 ? style.smallestShare : SMALLEST_SHARE;
        if (editable) {
            pango_layout_set_ellipsize(pango.get(), PANGO_ELLIPSIZE_START);
            if (!shrinkToFit(smallest, false)) tryLayout(smallest, true);
        } else {
            const bool handBroken = text.find_first_of("\r\n") != std::string::npos;
            const bool mayWrap =
                style.boxHeight == 0 || style.boxHeight >= 2 * LINE_HEIGHT * style.size * SMALLEST_SHARE;
            clipped = !(handBroken && shrinkToFit(HAND_BROKEN_SHARE, false)) && !shrinkToFit(smallest, mayWrap);
            // Text from outside is meant to be cut short; any other is clipped when it has to be.
            if (clipped && cutToBox(text, mayWrap, smallest) && style.cutShort) clipped = false;
        }
        const double top = style.fromTop ? -style.boxHeight / 2 : -extent.height / 2;
        origin = {-extent.x - extent.width * alignShare(style.align), top - extent.y};
        extent.x += origin.x;
        extent.y += origin.y;
        PangoRectangle glyphs;
        pango_layout_get_extents(pango.get(), &glyphs, nullptr);
        ink = Matrix::translation(origin.x, origin.y) * toRect(glyphs);
    }

    void setUp(const std::string& text) const {
        constexpr PangoAlignment ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_text(pango.get(), text.data(), static_cast<int>(text.size()));
        pango_layout_set_alignment(pango.get(), ALIGNMENTS[static_cast<int>(style.align)]);
        pango_layout_set_wrap(pango.get(), PANGO_WRAP_WORD_CHAR);
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing)));
        keepWordsWhole(attributes, text);
        setJapaneseRuns(attributes, text, japanese, style.kanaSpacing);
        pango_layout_set_attributes(pango.get(), attributes);
        pango_attr_list_unref(attributes);
    }

    bool shrinkToFit(double smallestShare, bool wrap) {
        for (int step = 0; 1 - step * SHRINK_STEP > smallestShare - 1e-6; ++step) {
            if (tryLayout(1 - step * SHRINK_STEP, wrap)) return true;
        }
        return false;
    }

    bool tryLayout(double share, bool wrap) {
        size = std::max(style.size * share, 1.0);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, japanese ? JAPANESE_FACES : KOREAN_FACES);
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(pango.get(), font);
        pango_font_description_free(font);
        pango_layout_set_spacing(pango.get(), pango_units_from_double(style.leading * share));
        pango_layout_set_width(pango.get(), wrap && style.boxWidth > 0 ? pango_units_from_double(style.boxWidth) : -1);

        PangoRectangle logical;
        pango_layout_get_extents(pango.get(), nullptr, &logical);
        extent = toRect(logical);
        const bool fitsAcross = style.boxWidth == 0 || extent.width <= style.boxWidth + 1;
        const bool fitsDown = style.boxHeight == 0 || extent.height <= style.boxHeight + 1 ||
                              pango_layout_get_line_count(pango.get()) == 1;
        return fitsAcross && fitsDown;
    }

    /// What does not fit even at the smallest size stops at its box with an ellipsis, so that no text, however long,
    /// is drawn or takes the pointer outside its box. A box without a width or a height lets it run on that way.
    /// True when what is left fits.
    bool cutToBox(const std::string& text, bool mayWrap, double share) {
        if (style.boxWidth <= 0 || style.boxHeight <= 0) return false;
        pango_layout_set_ellipsize(pango.get(), PANGO_ELLIPSIZE_END);
        // A height of 0 keeps one line; any height keeps at least one.
        pango_layout_set_height(pango.get(), mayWrap ? pango_units_from_double(style.boxHeight) : 0);
        const bool fitted = tryLayout(share, true);
        // Lines after a line break are left out without an ellipsis, so the text is cut where they begin and
        // given one of its own. A last line that pango ellipsized keeps its own.
        const PangoLayoutLine* last =
            pango_layout_get_line_readonly(pango.get(), pango_layout_get_line_count(pango.get()) - 1);
        const auto shown = static_cast<std::size_t>(last->start_index) + static_cast<std::size_t>(last->length);
        if (text.find_first_not_of(" \r\n", shown) == std::string::npos) return fitted;
        std::string kept = text.substr(0, shown);
        kept.erase(kept.find_last_not_of(" \r\n") + 1);
        setUp(kept + ELLIPSIS);
        return tryLayout(share, true);
    }

    /// The cursor's place before the byte at `index`, as high as its line.
    Rect cursor(std::size_t index) const {
        const std::scoped_lock lock(pangoLock());
        // A text cut to its box is shorter in the layout than in the field.
        index = std::min(index, std::strlen(pango_layout_get_text(pango.get())));
        PangoRectangle place;
        pango_layout_get_cursor_pos(pango.get(), static_cast<int>(index), &place, nullptr);
        return Matrix::translation(origin.x, origin.y) * toRect(place);
    }
};

TextGraphic::TextGraphic(std::string text, TextStyle style, Mode mode, const TextGraphic* previous)
    : _text(std::move(text)), _style(std::move(style)), _mode(mode) {
    if (previous && previous->_text == _text && previous->_style == _style &&
        previous->_mode.editable == mode.editable && previous->_mode.japanese == mode.japanese) {
        _layout = previous->_layout;
    }
}

TextGraphic::~TextGraphic() = default;

const TextGraphic::Layout& TextGraphic::layout() const {
    if (!_layout) {
        const std::scoped_lock lock(pangoLock());
        _layout = std::make_shared<Layout>(_text, _style, _mode.editable, _mode.japanese);
    }
    return *_layout;
}

Rect TextGraphic::textBounds() const {
    return _text.empty() ? Rect{} : layout().extent;
}
Rect TextGraphic::letterBounds() const {
    if (_text.empty()) return {};
    const Layout& laid = layout();
    if (!_style.italic) return laid.ink;
    const double middle = laid.extent.centre().y;
    const double lean = std::max(middle - laid.ink.y, laid.ink.bottom() - middle) * ITALIC_SLANT;
    return laid.ink.inflated(lean, 0);
}

bool TextGraphic::isClipped() const {
    if (_text.empty()) return false;
    if (layout().clipped) return true;
    const double slack = BOX_SLACK + _style.size * BOX_SLACK_PER_SIZE;
    const Rect letters = letterBounds().inflated(-slack, -slack);
    const double left = -_style.boxWidth * alignShare(_style.align);
    const bool outAcross = _style.boxWidth > 0 && (letters.x < left || letters.right() > left + _style.boxWidth);
    const bool outDown =
        _style.boxHeight > 0 && (letters.y < -_style.boxHeight / 2 || letters.bottom() > _style.boxHeight / 2);
    return !_mode.editable && (outAcross || outDown);
}

Rect TextGraphic::bounds() const {
    if (!_mode.editable) return textBounds();
    return {-_style.boxWidth * alignShare(_style.align), -_style.boxHeight / 2, _style.boxWidth, _style.boxHeight};
}

Rect TextGraphic::inkBounds() const {
    if (_text.empty() && !_mode.caret) return {};
    const double margin = _style.outlineWidth / 2 + _style.size * 0.15 + CARET_WIDTH;
    return layout().extent.inflated(margin + (_style.italic ? layout().extent.height * ITALIC_SLANT : 0), margin);
}

void TextGraphic::tracePath(const Canvas& canvas, double drop) const {
    const Layout& laid = layout();
    const std::scoped_lock lock(pangoLock());
    cairo_move_to(canvas, laid.origin.x, laid.origin.y + drop);
    pango_cairo_layout_path(canvas, laid.pango.get());
}

void TextGraphic::setFill(const Canvas& canvas) const {
    if (_style.gradient.empty()) return canvas.setColor(_style.color);
    const Rect glyphs = layout().extent.inflated(0, -layout().size * 0.15);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, glyphs.y, 0, glyphs.bottom());
    for (const auto& [offset, color] : _style.gradient) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.red, color.green, color.blue, color.alpha);
    }
    cairo_set_source(canvas, pattern);
    cairo_pattern_destroy(pattern);
}

void TextGraphic::draw(const Canvas& canvas) const {
    if (_mode.revealed < _text.size()) {
        const Rect ink = inkBounds();
        const Rect cursor = layout().cursor(_mode.revealed);
        canvas.rectangle(Rect::between({ink.x, ink.y}, {ink.right(), cursor.y}));
        canvas.rectangle(Rect::between({ink.x, cursor.y}, {cursor.x, cursor.bottom()}));
        cairo_clip(canvas);
    }
    if (_style.italic) canvas.transform({1, 0, -ITALIC_SLANT, 1, ITALIC_SLANT * layout().extent.centre().y, 0});
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(canvas, _style.outlineWidth);

    if (_style.shadow) {
        tracePath(canvas, std::max(1.5, layout().size * SHADOW_DROP));
        canvas.setColor(*_style.shadow);
        if (_style.outlineWidth > 0) cairo_stroke_preserve(canvas);
        cairo_fill(canvas);
    }
    tracePath(canvas, 0);
    if (_style.outlineWidth > 0) {
        canvas.setColor(_style.outline);
        cairo_stroke_preserve(canvas);
    }
    if (_mode.caret) canvas.rectangle(layout().cursor(_text.size()).inflated(CARET_WIDTH / 2, 0));
    setFill(canvas);
    cairo_fill(canvas);
}

}  // namespace glimmora
