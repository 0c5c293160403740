#pragma once
// Technical Analysis: the intro screen with its example charts, the
// five-round test on random charts and the closing screen.
#include "screens/page.h"
#include <string>
#include <vector>

#include "framework/checked.h"

class MainWindow;
class Graphics;

namespace technical {

// Screen numbers (gWindow), which also number the message blocks.
inline constexpr Int64 kIntroScreen = 1;
inline constexpr Int64 kTestScreen = 2;
inline constexpr Int64 kClosingScreen = 3;

// The intro screen: the four example buttons, the reason buttons placed but
// hidden, the chart settings of both graphs and the opening example.
void technicalFirstScreen(MainWindow& w);

// Loads example chart gType (0..4) into graph 1: day d's close at point d,
// its low at 100 + d and its high at 200 + d, in dollars. Other numbers
// leave the chart on view.
void technicalButton(MainWindow& w);
// Shows example gType on the intro screen: its chart and its intro text
// (message block of the intro screen, wrapped).
void showExample(MainWindow& w);
// Fills graph 1 or 2 with a fresh random chart in the same layout.
void techData(Int64 graph);

// The main button: "Begin" on the intro screen, "Okay" in the test rounds.
void technicalPlay(MainWindow& w);
// The example buttons of the intro screen: "Bull", "Bear", "Support",
// "Resist".
void technicalExample(MainWindow& w, Int64 index);
// A reason for the chart picked on the test screen (6 is "no idea").
void technicalChoice(MainWindow& w, Int64 index);
// A click inside a chart box picks that chart in the test rounds.
void technicalMouseDown(MainWindow& w, Int64 x, Int64 y);
// Draws the intro, test or closing screen by gWindow.
void paintTechnical(const MainWindow& w, Graphics& g, const screens::Page& page);

// Writes `lines` as the source lines of message block `block` from message
// line 1 on (every block of this calculator starts there), each with the
// given left and right x, left-justified.
void writeBlock(MainWindow& w, Int64 block, const std::vector<std::string>& lines, Int64 left, Int64 right);

}  // namespace technical
