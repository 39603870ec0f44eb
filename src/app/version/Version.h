#pragma once

namespace glimmora {

/// The release and the commit the programs were built from, as --version tells them: "1.0.0 (commit 0123abcd4567)".
/// Only the programs link it, so that a new commit does not relink the tests.
extern const char* const BUILD_VERSION;

}  // namespace glimmora
