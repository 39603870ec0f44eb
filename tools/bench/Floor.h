#pragma once

namespace glimmora {

/// The median frame of one full background and 100 sprites, composited by cairo alone at `scale` times the
/// stage's size: the least that a frame of the moving scene can cost here. Measured once in a run, while no
/// game is running; frame figures divided by it compare across machines.
double floorMilliseconds(int scale, bool fractional = false);

/// A frame's time as a multiple of the floor.
inline double inFloors(double milliseconds, int scale) {
    return milliseconds / floorMilliseconds(scale);
}

}  // namespace glimmora
