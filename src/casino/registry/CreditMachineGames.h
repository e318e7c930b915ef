#pragma once
// The games played at a coin machine rather than at a table: the reel
// slots (14), video blackjack (16), video poker and its multi-hand machine
// (17, 18), Three Wishes and Road Pizza (19, 20) and the multi-line video
// slots (21). What the casino says of money there names the machine.

constexpr bool IsCreditMachineGame(int game) { return game == 14 || (game >= 16 && game <= 21); }
