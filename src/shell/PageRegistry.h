#pragma once

#include <memory>

#include "shell/PageRules.h"
#include "ui/AbstractPage.h"

namespace glimmora {

using PageFactory = std::unique_ptr<AbstractPage> (*)();

/// What makes the page of that rule, or null when no class is registered for it.
PageFactory findPageFactory(const PageRule& rule);

}  // namespace glimmora
