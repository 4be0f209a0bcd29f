#pragma once

// What the tests that play the game all need.
//
//     Player player;
//     givePet(player);
//     player.sho().set(key::fame, 10);
//     openRoom(player);
//     player.swipe("sfondo", Direction::Left);

#include "drive/Shortcuts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
