#pragma once

#include "engine/TextField.h"

namespace glimmora::party {

/// Counts up the followers just won and, after a pause, all of them. It ends with the fields.
void countFollowers(TextField& newField, int newFollow, TextField& totalField, int totalFollow, Action done);

}  // namespace glimmora::party
