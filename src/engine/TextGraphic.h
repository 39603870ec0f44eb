#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/TextStyle.h"

namespace glimmora {

/// One text in one style. It is laid out when first measured or drawn, so text nobody sees costs nothing.
class TextGraphic final : public Graphic {
public:
    struct Mode {
        /// How many bytes of the text are drawn.
        std::size_t revealed = std::string::npos;
        /// One line that keeps its end in view, with the whole box taking the pointer.
        bool editable = false;
        bool caret = false;
        /// Set in the Japanese face, with the Korean one for what it lacks.
        bool japanese = false;
    };

    /// Takes over the layout of `previous` when only the typing or the caret has moved on since.
    TextGraphic(std::string text, TextStyle style, Mode mode, const TextGraphic* previous);
    ~TextGraphic() override;

    Rect bounds() const override;
    Rect inkBounds() const override;
    Rect textBounds() const;
    /// Around the letters as they are drawn, slanted if italic; their outline and shadow are left out.
    Rect letterBounds() const;
    /// True when the letters do not fit the box, even at the smallest size, or are drawn outside it.
    bool isClipped() const;
    /// Its layout is made and read under one lock; only the painting goes on side by side.
    bool isThreadSafe() const override { return true; }
    /// A stroked outline cut into parts differs from the whole by a shade here and there.
    bool fillsInParts() const override { return false; }

private:
    struct Layout;

    const Layout& layout() const;
    void draw(const Canvas& canvas) const override;
    void tracePath(const Canvas& canvas, double drop) const;
    void setFill(const Canvas& canvas) const;

    std::string _text;
    TextStyle _style;
    Mode _mode;
    mutable std::shared_ptr<const Layout> _layout;
};

}  // namespace glimmora
