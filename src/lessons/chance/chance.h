// Chance simulations: Coin Flips, Dice Rolls, Galton's Apparatus.
#pragma once

namespace quillomat {

void RegisterChanceLessons();

// Each lesson's routes and menu handlers.
void RegisterCoinFlips();
void RegisterDiceRolls();
void RegisterGalton();

}  // namespace quillomat
