/*
 * Builds the casino's help as one self-contained HTML document and saves it into a folder the
 * caller names. The markup, its style sheet and all the wording sit in a single string literal, so
 * nothing is read from disk and no value is filled in at run time. The writer asks for that text,
 * puts it in a temporary file beside the target and then renames that file over the real name. An
 * earlier page therefore stays whole until a new one is ready to take its place. Failures come out
 * as exceptions, not as a return value, and no state is kept between calls.
 */
#include "mkresources/kit/Help.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

// Returns a fresh copy of the same text on each call. The raw literal ends at the first closing
// parenthesis directly followed by a double quote, so new markup must not contain that pair: an
// attribute ending in a function call would cut the page short and break the build. Each href in
// the contents needs an h2 with the same id, and both lists run in the same order, so add, rename
// or move a part in both places. Amounts and odds are plain words here: in the horse racing part,
// 3-2 on $5 is 5 * 3 / 2 = 7.5, given as $7 with the fraction dropped. A changed rule needs its
// sentence edited by hand.
std::string HelpPageText() {
    // One long page: the contents at the top jump to each part, and the
    // browser scrolls it.
    return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Casino Help</title>
<style>
body { background: #22060e; color: #faf4e1; font-family: "DejaVu Sans", sans-serif; margin: 0; font-size: 16px; }
header { background: linear-gradient(#2a0a12, #14040a); border-bottom: 2px solid #f0c85a; padding: 18px 32px; }
h1 { color: #f8de8c; font-family: "DejaVu Serif", serif; letter-spacing: 0.3em; margin: 0; }
main { max-width: 760px; margin: 24px auto; padding: 0 24px; line-height: 1.55; }
h2 { color: #f0c85a; border-bottom: 1px solid #c4922a; margin-top: 2em; }
h3 { color: #f8de8c; margin-bottom: 0.2em; }
a { color: #9cc8ff; }
nav ul { columns: 2; padding-left: 1.2em; }
kbd { background: #203470; border: 1px solid #f0c85a; border-radius: 4px; padding: 0 5px; }
.top { font-size: 0.85em; }
</style>
</head>
<body>
<header><h1>CASINO HELP</h1></header>
<main>
<nav>
<p>Pick a part of the casino, or scroll down to read them all.</p>
<ul>
<li><a href="#around">Getting around</a></li>
<li><a href="#lobby">The lobby</a></li>
<li><a href="#menus">The menu bar</a></li>
<li><a href="#players">Players and seats</a></li>
<li><a href="#money">Your bank and loans</a></li>
<li><a href="#records">Statistics and the hall of fame</a></li>
<li><a href="#tutorial">Tutorial, hints and practice</a></li>
<li><a href="#tournaments">Tournaments</a></li>
<li><a href="#keys">Keys</a></li>
<li><a href="#baccarat">Baccarat</a></li>
<li><a href="#bigraise">Big Raise</a></li>
<li><a href="#blackjack">Blackjack</a></li>
<li><a href="#caribbean">Caribbean Stud Poker</a></li>
<li><a href="#craps">Craps</a></li>
<li><a href="#fourcard">Four Card Poker</a></li>
<li><a href="#horses">Horse Racing</a></li>
<li><a href="#keno">Keno</a></li>
<li><a href="#letitride">Let It Ride</a></li>
<li><a href="#paigow">Pai Gow Poker and Fortune Pai Gow Poker</a></li>
<li><a href="#poker">Poker</a></li>
<li><a href="#pokertournaments">Poker tournaments</a></li>
<li><a href="#roulette">Roulette</a></li>
<li><a href="#royalmatch">Royal Match</a></li>
<li><a href="#slots">Slot Machines</a></li>
<li><a href="#videoslots">Video Slots: Road Pizza and Three Wishes</a></li>
<li><a href="#threecard">Three Card Poker</a></li>
<li><a href="#videoblackjack">Video Blackjack</a></li>
<li><a href="#videopoker">Video Poker and Multi-Hand Video Poker</a></li>
</ul>
</nav>

<h2 id="around">Getting around</h2>
<p>The casino opens on its lobby. Sign in first: pick your name in the sign-in box, or make a new player
with a name of your own, and click OK. Your bank, your records and your settings are kept under that name
and saved as you play, so you can leave at any moment and carry on later.</p>

<h2 id="lobby">The lobby</h2>
<p>The lobby lists every game. A table game has a list of stakes (the table minimum) and its tournament:
choose one and you sit down at that table. Horse racing has a button of its own. Poker, the slot machines,
video blackjack and video poker open a page that slides in from the right with their variants and machines;
the arrow on that page takes you back. Point at any choice to see its picture and a line about it. On the
left stand the face maker, where you draw a face of your own for your player, and the Help button, which
opens this page.</p>

<h2 id="menus">The menu bar</h2>
<p>The menu bar runs along the bottom of the screen. Click a word to open its menu.</p>
<ul>
<li><b>File</b>: in the lobby <b class="file-menu">Sign In...</b> for another player,
<b class="file-menu">Statistics...</b> and <b class="file-menu">Exit</b>. At a game
<b class="file-menu">Loans...</b> (at the tables and the machines), <b class="file-menu">Statistics...</b>, the
<b class="file-menu">Hall of Fame...</b> and <b class="file-menu">Exit</b>.</li>
<li><b>Games</b> (at a game): back to the lobby (<b class="games-menu">Casino Lobby</b>) or straight to another
game, stake or machine; <b class="games-menu">Keno</b> holds the <b class="games-menu">Keno Lounge</b> and
<b class="games-menu">Keno Tickets...</b>.</li>
<li><b>Options</b>: <b class="options-menu">Environment...</b> (animations, sound effects, background noise,
the opening movie, bet amounts on the table, playing alone, characters' speech and attitude, game speed,
background music and its volume) and <b class="options-menu">Full Screen</b> (it reads Window while the picture fills
the screen). At a table also <b class="options-menu">Players...</b> and, where the game has its own,
<b class="options-menu">Game Settings...</b>.</li>
<li><b>Actions</b> (at a game): the moves of the game in front of you, with their keys.</li>
<li><b>Help</b>: in the lobby <b class="help-menu">Help</b> (this page), the <b class="help-menu">Setup
Wizard...</b> and <b class="help-menu">About...</b>. At a game <b class="help-menu">Rules of This Game</b> and
<b class="help-menu">Help</b> (this page), <b class="help-menu">Tutorial Mode</b> and, where the game gives
one, the <b class="help-menu">Hint</b>.</li>
</ul>

<h2 id="players">Players and seats</h2>
<p>You sit in the first seat. The other seats are filled with computer players when the table allows them;
each has a name, a face, a way of playing and a biography (<b class="options-menu">Players...</b> in the
Options menu, then Bio...). Click a
player's character or name plate to change who sits there: clear the seat, seat a real person (who signs
in) or choose another computer player. Hold the mouse button on a character to see that player's bank and
bets.</p>

<h2 id="money">Your bank and loans</h2>
<p>Every new player starts with $5,000. The bank is shared by every game and saved with every change. Money
you have put on a table is yours until the round is settled: if the program stops in the middle of a round,
it goes back to your bank the next time you start. When you cannot cover a table's minimum you can take a
loan, start over with $5,000 or sit out. A loan is repaid by itself once your bank is large enough (or sooner
from <b class="file-menu">Loans...</b>), and your
credit card improves with each loan you repay.</p>

<h2 id="records">Statistics and the hall of fame</h2>
<p><b class="file-menu">Statistics...</b> (File menu) shows how much you have won or lost at each game, in
tournaments and overall. The <b class="file-menu">Hall of Fame...</b> (File menu at a game) keeps ten records
of the whole casino, such as the
biggest bank, the longest win streak and the largest slot payout, with the holder's name, the game and the
date. Breaking a record plays a short celebration over the table.</p>

<h2 id="tutorial">Tutorial, hints and practice</h2>
<p>Choose <b class="help-menu">Tutorial Mode</b> in the Help menu and a small Tutorial panel appears at the
table. Point at it and it
opens into tips for what is happening now (betting, playing your hand); point at a tip to read it. Its Hint
button (or <kbd>T</kbd>) shows the best play for the hand in front of you. In practice mode the table warns
you before you make a play that differs from the best strategy.</p>

<h2 id="tournaments">Tournaments</h2>
<p>Every table game has a tournament. Choose <b class="games-menu">Tournament...</b> in the game's list in the
lobby (or in the Games menu) and
set the buy-in your bank allows, from $1,000 up. Everyone at the table starts with the buy-in; the rest of
your bank is set aside and comes back when the tournament ends. A panel in the corner counts the hands (25 of
them); whoever has the most chips after the last hand wins the buy-in as the prize. Leaving early ends the
tournament without a prize. Poker has tournaments of its own: see <a href="#pokertournaments">Poker
tournaments</a>.</p>

<h2 id="keys">Keys</h2>
<p>When the program asks a question, <kbd>Enter</kbd> or <kbd>Y</kbd> answers Yes and <kbd>Esc</kbd> or
<kbd>N</kbd> answers No. In a notice with one button, <kbd>Enter</kbd> or the space bar closes it.
<kbd>Ctrl</kbd>+<kbd>Enter</kbd> switches between a window and full screen. Each game's keys are shown beside
its moves in the Actions menu.</p>

<h2 id="baccarat">Baccarat</h2>
<p>Bet on the Player, the Banker or a Tie: click a chip in the rack, then a box (a right click takes a chip
back), and click Done. Cards count their face value, tens and pictures 0, aces 1; a hand is worth the last
digit of its total. The dealer draws third cards by fixed rules. Player pays 1 to 1, Banker 19 to 20, Tie 8 to
1 (on a tie the other bets come back). <kbd>S</kbd> opens your score card of the shoe; <kbd>P</kbd> places
your last bets again.</p>

<h2 id="bigraise">Big Raise</h2>
<p>Bet the Ante, a Big Raise of one to three times the ante and, if you like, a Bonus. You get two cards and
the dealer three, one face up. Then keep one bet at risk and take the other back (or with a pair, risk both);
a king or an ace up keeps both at risk for you, and the table says so. Three shared cards follow and your
best five beat the dealer's or not, one to one. The Bonus pays on your own five cards, from eights or better
up to a royal flush.</p>

<h2 id="blackjack">Blackjack</h2>
<p>Get closer to 21 than the dealer without going over. Put a chip on your betting circle; after the deal
play your hand with the action panel or the keys: <kbd>S</kbd> stand, <kbd>H</kbd> hit, <kbd>D</kbd> double
down, <kbd>P</kbd> split, <kbd>R</kbd> surrender. A blackjack pays 3 to 2, other wins 1 to 1. The game settings
choose the house rules, the decks and whether hand totals and a card count are shown.</p>

<h2 id="caribbean">Caribbean Stud Poker</h2>
<p>Put chips on the Ante and, if you like, drop a $1 coin in the jackpot slot. Everyone gets five cards and
the dealer shows one. Fold (<kbd>F</kbd>) to give up the ante, or Call (<kbd>C</kbd>) with twice the ante.
The dealer needs ace-king or better to play; the call pays by your hand, up to 100 to 1 for a royal flush,
and the coin pays flushes and better whatever the dealer holds.</p>

<h2 id="craps">Craps</h2>
<p>Bet on the roll of two dice. Click a chip and then any open bet on the layout (pass line, come, field,
place bets and more), then Done. When you are the shooter, grab the hand, shake it and let go (or press
<kbd>R</kbd>). The come-out roll wins on 7 or 11 and loses on 2, 3 or 12; any other number is the point,
which must come again before a 7. <kbd>P</kbd> places your last bets again.</p>
<p>The pass line, don't pass, come and don't come pay 1 to 1. The free odds behind them pay 2 to 1 on 4 and
10, 3 to 2 on 5 and 9 and 6 to 5 on 6 and 8 (laid odds 1 to 2, 2 to 3 and 5 to 6). Place bets pay 9 to 5 on 4
and 10, 7 to 5 on 5 and 9 and 7 to 6 on 6 and 8; buy bets pay the true odds for a 5% commission. The field pays
1 to 1, and 2 to 1 on 2 and 12; big 6 and big 8 1 to 1; hard 6 and hard 8 9 to 1, hard 4 and hard 10 7 to 1; any
seven 4 to 1, any craps 7 to 1, three and eleven 15 to 1, two and twelve 30 to 1; the horn pays a quarter of
the stake at the odds of the number rolled. On the come-out roll place bets are off, while the big 6 and 8 and
the hardways stay working.</p>

<h2 id="fourcard">Four Card Poker</h2>
<p>Bet the Ante and, if you like, Aces Up. You get five cards and the dealer six; only the best four count.
Put one to three times the ante on Play and play, or Fold. Then throw away one card. Your four against the
dealer's pay ante and play 1 to 1 and ties are yours; Aces Up pays a pair of aces or better on your hand
alone.</p>

<h2 id="horses">Horse Racing</h2>
<p>Five horses run each race. Type a stake in a horse's box ($2 to $1,000) and choose Win (first), Place
(first or second) or Show (first to third). RACE! books your bets and the race starts; the standings show what
each bet pays. A bet that comes in pays its odds times the stake (3-2 on $5 pays $7), and the stake is not
returned. NEXT RACE opens the next card and LEAVE goes back to the lobby.</p>

<h2 id="keno">Keno</h2>
<p>Buy a ticket from any room: <b class="games-menu">Keno Tickets...</b> under Keno in the Games menu. Mark up
to 15 numbers (or 20), choose the price
and up to 100 games, and submit. Twenty numbers are drawn every few minutes in the background; the more of
yours come up, the more you win. Your winnings wait for you in the Keno Lounge, where you can also watch the
draws.</p>

<h2 id="letitride">Let It Ride</h2>
<p>Put the same bet on the three circles 1, 2 and $. You get three cards and two shared cards lie face down.
Let bet 1 ride (<kbd>R</kbd>) or take it back (<kbd>B</kbd>); a shared card turns and you decide on bet 2; the
last card turns. Your five cards pay on every bet still out, from a pair of tens (1 to 1) to a royal flush
(1,000 to 1).</p>

<h2 id="paigow">Pai Gow Poker and Fortune Pai Gow Poker</h2>
<p>You get seven cards (the deck has a joker). Click two of them for your low hand; the other five are your
high hand, which must beat the low hand. Beat both of the banker's hands to win (less a 5% commission), lose
both to lose, anything else pushes. At the Fortune Pai Gow Poker table the Fortune bet pays on your seven cards
alone, from 2 to 1 for a straight up to 5,000 to 1 for a natural seven-card straight flush; three pair is a
push.</p>

<h2 id="poker">Poker</h2>
<p>Sit down at a table of eight against seven computer players. On the lobby's poker page choose a game,
<b class="poker-page">Texas Hold'em</b>, <b class="poker-page">Omaha</b>, <b class="poker-page">Omaha
High-Low</b>, <b class="poker-page">Seven-Card Stud</b>, <b class="poker-page">Seven-Card Stud High-Low</b>,
<b class="poker-page">Five-Card Draw</b> or <b class="poker-page">Lowball</b>, and in its list a table from
<b class="poker-page">$5 Limit</b> to <b class="poker-page">$1,000 No Limit</b>; at a table the Games menu
lists them too. Click Deal (<kbd>D</kbd>) to start a hand; the pot's amount is written in the middle of the
table. When it is your turn the betting strip on the rim at the bottom shows what it costs to call and what a
raise puts in: Call (<kbd>C</kbd>) or Check, Raise (<kbd>R</kbd>) or Open (<kbd>O</kbd>), and Fold
(<kbd>F</kbd>). At a no-limit table the - and + buttons beside the raise (or the <kbd>-</kbd> and
<kbd>+</kbd> keys) change it, <kbd>A</kbd> goes all in and <kbd>P</kbd> bets the pot.</p>
<p>In hold'em you hold two cards of your own (in Omaha four, of which you play exactly two) and share the five
cards dealt face up on the board. In seven-card stud each player gets two cards face down and one face up,
then three more face up and the last face down (arrows mark your own face-down cards); the lowest card
showing pays the bring-in, a forced bet of half the table's minimum, and the first raise completes it to a
full bet; from the fourth card on, the best hand showing bets first. In five-card draw and lowball you mark up
to three cards on the discard panel (click them or press <kbd>1</kbd> to <kbd>5</kbd>) and click OK for new
ones. The best hand at the showdown wins the pot, except at lowball, where the lowest hand wins: aces count
low and straights and flushes do not count, so 5-4-3-2-A is the best hand. In the high-low games the best
high hand and the best low hand share the pot (Omaha high-low's low needs five different cards of eight or
lower; stud high-low takes any low). Your best hand is named on the tag beside your cards by its ranks (a
flush and a straight by their top card: "Full House, Kings over Fives", "Flush, Ace high"), and in Tutorial
Mode the Tutorial panel tells you what the cards on the table make possible.</p>

<h2 id="pokertournaments">Poker tournaments</h2>
<p>Choose <b class="poker-page">Tournament...</b> or <b class="poker-page">No-Limit Tournament...</b> in a
game's list on the lobby's poker page to enter that game's tournament, or <b class="games-menu">Poker
Tournaments</b> in the Games menu at a table for the tournament lobby, where each chip is a tournament (gold
once you have won all five of its entry fees). Click a chip for the entry fee, from $1,000 to $50,000 (the
$50,000 one needs a trophy won at a lower fee first), and OK to start, or OK to resume the tournament you
saved. The fee leaves your bank and every player starts with that many chips; the stakes rise every seven
hands; the best three of the first round (14 hands) and the best two of the second (28 hands) go on, and the
last player left in the final round wins. The winners share the prize money and win a trophy. After each hand
the Deal button waits on a strip at the bottom with the round's bets, so the showdown stays in view. You can
leave the table between hands: the tournament is saved and you carry on later where you left off, every
player with the chips he had. In the Actions menu <b class="actions-menu">Tournament Info</b> shows where you
stand and <b class="actions-menu">Forfeit</b> gives up. Tournament chips are not money: only a prize comes into
your bank, and the chips make no money record in the hall of fame.</p>

<h2 id="roulette">Roulette</h2>
<p>Put chips on numbers, lines between them, columns, dozens or the even-money bets (red or black, odd or
even, high or low), then click Done. The ball falls into one of 38 pockets (0, 00 and 1 to 36). A single
number pays 35 to 1, a split (two numbers) 17 to 1, a street (three in a row) or a trio by the zeros 11 to 1,
a corner (four numbers) 8 to 1, the five numbers 0, 00, 1, 2 and 3 6 to 1, a six line 5 to 1, a column or a
dozen 2 to 1 and the even-money bets 1 to 1. <kbd>P</kbd> places your last bets again.</p>

<h2 id="royalmatch">Royal Match</h2>
<p>Blackjack with a $1 side bet beside each bet. Click the small circle beside your bet to place it. The side
bet wins when your first two cards are of one suit: 5 to 2, or 25 to 1 for a king and queen of one suit.</p>

<h2 id="slots">Slot Machines</h2>
<p>Choose a machine and a coin: 5 Cents, 10 Cents, 25 Cents, $1, $5, $10, $25, $50, $100, $250, $500 or
$1,000. Put credits in from your bank, then bet one (<kbd>B</kbd>) or the most
(<kbd>M</kbd>) and spin (<kbd>S</kbd>), or Play Max (<kbd>P</kbd>). Winning lines are paid into the credit
meter; <kbd>C</kbd> cashes the meter out into your bank. The more you bet, the more lines pay. Progressive
Fruit pays its jackpot, less 100 credits, on any line; the other progressive machines pay theirs only on the third line, with
three credits bet.</p>

<h2 id="videoslots">Video Slots: Road Pizza and Three Wishes</h2>
<p>The Video Slots list holds Road Pizza and Three Wishes, played with the same keys and coins as the reel
machines, beside the five multi-line video slots (Couch Potato, Blue Plate Special, Midnight Ninjas, Jewel Box
and Cherry Blossom, fifteen lines each, at the same coins). Road Pizza pays four of a kind, and four pizzas
start a pizza round that pays once its clock runs out. Three Wishes pays three alike, and three lamps multiply
your next spin.</p>

<h2 id="threecard">Three Card Poker</h2>
<p>Bet the Ante, Pair Plus or both. You get three cards; Fold (<kbd>F</kbd>) or Play (<kbd>P</kbd>) by
matching the ante. The dealer needs a queen high to play. The Ante pays a bonus for a straight or better, and
Pair Plus pays any pair or better on your hand alone.</p>

<h2 id="videoblackjack">Video Blackjack</h2>
<p>A blackjack machine at $1, $5, $25 or $100 a credit: one hand against the machine's dealer. <kbd>B</kbd>
bets a credit, <kbd>M</kbd> bets the most and deals, <kbd>H</kbd> hits, <kbd>S</kbd> stands, <kbd>D</kbd> doubles down, <kbd>P</kbd> splits and
<kbd>C</kbd> cashes out. The Super machine pays extra for a five-card 21, 7-7-7 and a suited 6-7-8.</p>

<h2 id="videopoker">Video Poker and Multi-Hand Video Poker</h2>
<p>Bet, deal five cards, hold the ones you want (click them or press <kbd>1</kbd> to <kbd>5</kbd>) and draw
(<kbd>D</kbd>). The machine pays your final hand by its pay table, from its own lowest hand (jacks or better,
tens or better on Aces and Tens and Hang Ten, three of a kind on the wild machines) up to a royal flush;
the wild machines count deuces or the joker as any card. The single-hand machines play at $1, $5, $25 or $100
a credit. Multi-Hand Video Poker plays your held cards in up to 50 hands at once, at 25 Cents, $1, $5, $25 or
$100 a credit. <kbd>T</kbd> shows the best hold.</p>
<p class="top"><a href="#around">Back to the top</a></p>
</main>
</body>
</html>
)";
}

// Writes the page in two stages: the full text goes to a temporary name first, and only when the
// stream reports no error does the rename give it the final name. The folder must already exist,
// because opening a file stream creates no directories; a missing one ends in the exception below.
// Calling it again is fine, as the temporary file is emptied on opening and the rename replaces
// the earlier page. Both ways of failing can be caught as std::runtime_error, since
// std::filesystem::filesystem_error derives from it through std::system_error. A caller that wants
// to carry on without the help has to catch that itself.
void WriteHelpPage(const std::string& folder) {
    namespace fs = std::filesystem;
    // The slash operator puts in a separator only where one is needed, so a folder given with or
    // without a trailing slash leads to the same file. With an empty folder the result is the bare
    // page name, which lands in the current directory. kHelpPage has to stay a relative name:
    // joining an absolute path would discard the folder altogether.
    const fs::path path = fs::path(folder) / kHelpPage;
    // The suffix is added to the whole name and does not replace the extension: a page called
    // page.html would be written as page.html.tmp. The detour through a string is needed because a
    // path has no plus operator for joining text. Keeping the temporary file in the same folder
    // matters for the last step, since a rename generally works only within one file system; a
    // temporary file in the system's temp directory could sit on another drive and make the rename
    // fail.
    const fs::path temp = path.string() + ".tmp";
    {
        // The stream lives in a block of its own so that its destructor flushes and closes the
        // file before the rename below. Without the braces it would stay open until the function
        // returns: Windows normally refuses to rename a file that is open like this, and elsewhere
        // the page could get its final name while part of the text was still in the buffer. Binary
        // mode keeps each line break as the single byte in the string, where text mode on Windows
        // would write two, so the page has the same bytes on every platform. Truncating clears
        // whatever an interrupted run left under the temporary name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The string returned here is a temporary that lives until the end of this statement, long
        // enough for the stream to take in all of it. If the file did not open, the insertion
        // writes nothing and only leaves the stream in its failed state, so no separate test is
        // needed before this line.
        out << HelpPageText();
        // File streams do not throw by default; they only remember an error, so it has to be asked
        // for. One test serves two cases: a file that could not be opened and an insertion that
        // failed. Throwing from inside the block still closes the stream, and because it skips the
        // rename, a page already in the folder is left as it was. A partly written temporary file
        // may remain, which the next run overwrites. The message names the temporary path and not
        // the final one, as that is the file that could not be written.
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    // Reached only after the stream has been closed without the exception above. An existing page
    // of that name is replaced in one step, with no need to delete it first; removing it
    // beforehand would open a gap in which the folder holds no help at all. This overload takes no
    // error code, so a failure, such as a target that may not be replaced, throws
    // std::filesystem::filesystem_error with both paths in it. In that case the new text is still
    // there under its temporary name.
    fs::rename(temp, path);
}
