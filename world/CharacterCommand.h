#pragma once

#include "ui/ports/CharacterCommand.h"

namespace world {

using ui::CharacterCommand;

} // namespace world
