#pragma once

/// The numbers of the ordering game.
namespace glimmora::ordering::GameConstant {

/// The length of one game, in seconds.
inline constexpr int GAMETIME = 30;

}  // namespace glimmora::ordering::GameConstant
