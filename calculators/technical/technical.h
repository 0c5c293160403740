#pragma once
// Technical Analysis: the intro screen with its example charts, the
// five-round test on random charts and the closing screen.
#include "framework/checked.h"
#include "framework/graphics.h"

class MainWindow;

// Loads example chart gType (0..4) into graph 1: day d's close at point d,
// its low at 100 + d and its high at 200 + d, in dollars.
void technicalButton(MainWindow& w);
// Fills graph 1 or 2 with a fresh random chart in the same layout.
void techData(Int64 graph);
// The main button: "Begin" on the intro screen, "Okay" in the test rounds.
void technicalPlay(MainWindow& w);
// The four example buttons of the intro screen ("Bull", "Bear", "Support",
// "Resist").
void technicalExample(MainWindow& w, Int64 index);
// Draws the intro, test or closing screen by gWindow.
void paintTechnical(MainWindow& w, Graphics& g);
