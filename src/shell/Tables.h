#pragma once

namespace glimmora {

/// The features' data tables. Each is a service that reads its file when it is made; one that fails
/// logs the file's name and stays empty.
struct Tables {};

}  // namespace glimmora
