#pragma once

#include <optional>
#include <string_view>

namespace glimmora {

/// An easing curve: maps the share of time gone, 0 to 1, to the share of the way covered.
struct Ease {
    enum class Curve { LINEAR, HOLD, SINE, QUAD, CUBIC, QUART, QUINT, EXPO, CIRC, BACK, ELASTIC, BOUNCE };
    enum class End { IN, OUT, IN_OUT };

    Curve curve = Curve::LINEAR;
    End end = End::IN;

    double operator()(double time) const;

    /// From the name used in clips, such as "backOut".
    static std::optional<Ease> parse(std::string_view name);

    static const Ease LINEAR, SINE_IN, SINE_OUT, SINE_IN_OUT, QUAD_IN, QUAD_OUT, EXPO_OUT, BACK_IN, BACK_OUT,
        BOUNCE_OUT, ELASTIC_OUT;
};

inline constexpr Ease Ease::LINEAR{};
inline constexpr Ease Ease::SINE_IN{Curve::SINE, End::IN};
inline constexpr Ease Ease::SINE_OUT{Curve::SINE, End::OUT};
inline constexpr Ease Ease::SINE_IN_OUT{Curve::SINE, End::IN_OUT};
inline constexpr Ease Ease::QUAD_IN{Curve::QUAD, End::IN};
inline constexpr Ease Ease::QUAD_OUT{Curve::QUAD, End::OUT};
inline constexpr Ease Ease::EXPO_OUT{Curve::EXPO, End::OUT};
inline constexpr Ease Ease::BACK_IN{Curve::BACK, End::IN};
inline constexpr Ease Ease::BACK_OUT{Curve::BACK, End::OUT};
inline constexpr Ease Ease::BOUNCE_OUT{Curve::BOUNCE, End::OUT};
inline constexpr Ease Ease::ELASTIC_OUT{Curve::ELASTIC, End::OUT};

}  // namespace glimmora
