/*
 * Computes each easing curve from a formula for its starting end alone. The call operator settles
 * both limits of time itself, then mirrors that formula for the other ends. Parsing splits a
 * clip's name into the same pair of curve and end.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace glimmora {
namespace {

using Curve = Ease::Curve;
using std::numbers::pi;

/// Four ever lower parabolas, like a dropped ball.
double bounceOut(double t) {
    // 7.5625 is 2.75 squared, which makes neighbouring arcs meet at 1: at t = 1 / 2.75 the first
    // gives 1 and the second 0.25 + 0.75.
    const auto arc = [t](double apex, double height) { return 7.5625 * (t - apex) * (t - apex) + height; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5 / 2.75, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25 / 2.75, 0.9375);
    return arc(2.625 / 2.75, 0.984375);
}

double easeIn(Curve curve, double t) {
    constexpr double OVERSHOOT = 1.70158;
    constexpr double ELASTIC_PERIOD = 0.3;
    switch (curve) {
        case Curve::LINEAR: return t;
        // The jump to 1 comes from the call operator, once the time is up.
        case Curve::HOLD: return 0;
        case Curve::SINE: return 1 - std::cos(t * pi / 2);
        case Curve::QUAD: return t * t;
        case Curve::CUBIC: return t * t * t;
        case Curve::QUART: return t * t * t * t;
        case Curve::QUINT: return t * t * t * t * t;
        case Curve::EXPO: return std::exp2(10 * (t - 1));
        case Curve::CIRC: return 1 - std::sqrt(1 - t * t);
        // Dips below 0 before it rises: t = 0.5 gives about -0.088, so results may leave the range
        // 0 to 1.
        case Curve::BACK: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Curve::ELASTIC: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / ELASTIC_PERIOD);
        case Curve::BOUNCE: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

double Ease::operator()(double time) const {
    // Without these exact limits EXPO would start at 2^-10 rather than 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (end == End::IN) return easeIn(curve, time);
    if (end == End::OUT) return 1 - easeIn(curve, 1 - time);
    // Two half-size copies meet at 0.5: for QUAD, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 -
    // 0.125 = 0.875.
    return time < 0.5 ? easeIn(curve, 2 * time) / 2 : 1 - easeIn(curve, 2 - 2 * time) / 2;
}

std::optional<Ease> Ease::parse(std::string_view name) {
    static constexpr std::pair<std::string_view, Curve> CURVES[] = {
        {"sine", Curve::SINE},       {"quad", Curve::QUAD},    {"cubic", Curve::CUBIC}, {"quart", Curve::QUART},
        {"quint", Curve::QUINT},     {"expo", Curve::EXPO},    {"circ", Curve::CIRC},   {"back", Curve::BACK},
        {"elastic", Curve::ELASTIC}, {"bounce", Curve::BOUNCE}};
    if (name == "linear") return LINEAR;
    if (name == "hold") return Ease{Curve::HOLD};
    for (const auto& [prefix, curve] : CURVES) {
        if (!name.starts_with(prefix)) continue;
        // The rest must match in full: "quadInOut" leaves "InOut", while a bare "quad" yields
        // nothing.
        const auto end = name.substr(prefix.size());
        if (end == "In") return Ease{curve, End::IN};
        if (end == "Out") return Ease{curve, End::OUT};
        if (end == "InOut") return Ease{curve, End::IN_OUT};
    }
    return std::nullopt;
}

}  // namespace glimmora
