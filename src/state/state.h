// The lesson state: every module-wide variable of the program, with its type,
// its fixed array bounds and its initial value.
//
// All state lives here, shared by the lessons, each of which gives the general
// registers (gM, gN, gK, gPopulation, ...) its own meaning while it runs. Arrays
// are created once with fixed inclusive upper bounds and used from index 1.
#pragma once

#include "state/screen_id.h"
#include "state/types.h"

namespace quillomat {

// ---- generalModule: Integer scalars --------------------------------------------

inline Integer gResult = 0;          // screen shown
inline Integer gPrevResult = 0;      // screen to return to from Help or About
inline Integer gWindow = 0;          // the lesson's own screen, 1 when it starts
inline Integer gType = 0;            // the lesson's variant or phase
inline Integer gM = 0;               // lesson register
inline Integer gN = 0;               // lesson register
inline Integer gK = 0;               // lesson register
inline Integer gNum = 0;             // a count (values MeanMedianSD used, flips, rolls)
inline Integer gMax = 0;             // a maximum, a limit or a tick stamp
inline Integer gNumPop = 0;          // size of the lesson's data or number of its turns
inline Integer gMoves = 0;           // move, game, trial or turn counter
inline Integer gWin = 0;             // a win count or a result flag
inline Integer gLose = 0;            // a second tally beside gWin
inline Integer gChoice = 0;          // the user's current choice
inline Integer gLeft = 0;            // x of the lesson's current object
inline Integer gTop = 0;             // y of the lesson's current object, or a small state value
inline Integer gLagX = 0;            // previous x of a moving object
inline Integer gLagY = 0;            // previous y of a moving object
inline Integer gDX = 0;              // an x step or direction
inline Integer gDY = 0;              // a y step or direction
inline Integer gXpixel = 0;          // x origin of the current screen's layout
inline Integer gYpixel = 0;          // baseline of the last line textHandler drew
inline Integer gRadius1 = 0;         // a radius in pixels
inline Integer gNumSample = 0;       // number of cells the user is to pick
inline Integer gNumSelected = 0;     // number of cells picked so far
inline Integer gMinVal = 0;          // lower bound of the generated values
inline Integer gMaxVal = 0;          // upper bound of the generated values
inline Integer gOrderData = 0;       // 1: the grid shows its values sorted
inline Integer gNumInt = 0;          // entries of the frequency table Histogram1 reads
inline Integer gBell = 0;            // 1: the histogram screen also draws the normal curve
inline Integer gNumEF1 = 0;          // ResultsPage: number of entries, after layout of lines
inline Integer gNumMsgs = 0;         // InstructionText: fragments in gMsg for textHandler
inline Integer gESPGames = 0;        // ESP Test per-run record: tests finished
inline Integer gESPRemark = 0;       // ESP Test per-run record: the last prediction
inline Integer gBaseballGames = 0;   // Batting Practice per-run record: games finished
inline Integer gBaseballRemark = 0;  // Batting Practice per-run record: the last prediction
inline Integer gNumTankPlays = 0;    // Tank Fight per-run record: decisive games played
inline Integer gBlueMen = 0;         // Tank Fight: Blue tanks
inline Integer gRedMen = 0;          // Tank Fight: Red tanks
inline Integer gBluePower = 0;       // Tank Fight: lowest die roll with which Blue hits
inline Integer gRedPower = 0;        // Tank Fight: lowest die roll with which Red hits
inline Integer gRoshFirst = 0;       // first guess of an ESP test or first Roshambo move
inline Integer gWinLast50 = 0;       // Roshambo: the user's wins in games 51 to 100
inline Integer gShow = 0;            // Batting Practice: 1 = a prediction page was written
inline Integer gOrigX = 0;           // Batting Practice: x where the ball's flight started
inline Integer gOrigY = 0;           // Batting Practice: y where the ball's flight started

// The splash hands: the tick at which a tilted hand levels again.
inline Integer gLeftHandLevelAt = 0;
inline Integer gRightHandLevelAt = 0;

// ---- generalModule: Double scalars ---------------------------------------------

inline Double gMean = 0.0;
inline Double gMedian = 0.0;
inline Double gSD = 0.0;
inline Double gUserMean = 0.0;
inline Double gUserMedian = 0.0;
inline Double gUserSD = 0.0;
inline Double gRndMean = 0.0;
inline Double gRndSD = 0.0;
inline Double gPopMean = 0.0;
inline Double gPopSD = 0.0;
inline Double gProb = 0.0;
inline Double gTarget1 = 0.0;
inline Double gTarget2 = 0.0;
inline Double gSpeed = 0.0;      // pixels per tick
inline Double gTimeStart = 0.0;  // a tick stamp
inline Double gDXD = 0.0;
inline Double gDYD = 0.0;
inline Double gAlpha = 0.0;  // intercept of drawGraph's fitted line
inline Double gBeta = 0.0;   // slope of drawGraph's fitted line
inline Double gBlueWidth = 0.0;
inline Double gRedWidth = 0.0;
inline Double gBaseballMean = 0.0;
inline Double gBaseballSD = 0.0;
inline Double gLoseLast50 = 0.0;
inline Double gSkew = 0.0;
inline Double gMinPoss = 0.0;
inline Double gMaxPoss = 0.0;
inline Double gIntWidth = 0.0;

// ---- generalModule: String scalars ---------------------------------------------

inline String gFont;          // font of all drawn text, chosen at launch
inline String gName;          // the current message or value text of the lesson
inline String gControlMsg;    // ControlSnapshot: PlayButton's caption
inline String gControlTitle;  // ControlSnapshot: the window title

// ---- generalModule: arrays -----------------------------------------------------

inline Array<Integer, 1000> gPopulation;  // main data; at launch the splash path
inline Array<Integer, 1000> gSelected;    // per-item state
inline Array<Integer, 1000> gOrder;       // an index list
inline Array<Double, 200> gDPVar;         // numeric work array
inline Array<String, 60> gLabel;          // per-item texts
inline Array<String, 15> gMsg;            // InstructionText fragments
inline Array<String, 50> gMsg1;           // ResultsPage entries, then display lines
inline Array<Integer, 50> gLeft1;         // ResultsPage left x per entry or line
inline Array<String, 3> gTable1;          // ResultsPage "TABLE1" row cells
inline Array<String, 3> gTable2;
inline Array<String, 3> gTable3;
inline Array<String, 3> gTable4;
inline Array<Integer, 22> gControlStatus;   // ControlSnapshot slots 1..22
inline Array<Integer, 3> gH;                // splash: x of digit i
inline Array<Integer, 3> gV;                // splash: baseline y of digit i
inline Array<Integer, 3> gLagH;             // splash: previous x of digit i
inline Array<Integer, 3> gStartCount;       // splash: path offset of digit i
inline Array<Integer, 3> gBeginTime;        // splash: start tick of digit i
inline Array<Integer, 50> gESPScores;       // ESP Test per-run record
inline Array<Integer, 10> gBaseballScores;  // Batting Practice per-run record
inline Array<Integer, 10> gTankSmart;       // Tank Fight per-run record
inline Array<Integer, 10> gTankUser;
inline Array<Integer, 10> gTankActual;
inline Array2<Integer, 3, 3> gRoshUser;  // counts by two move codes
inline Array2<Integer, 3, 3> gRoshComp;

// ---- graphs: the chart model ---------------------------------------------------

inline Integer gDataSet = 0;   // the slot Boxplots and Correlation draw
inline Integer gFirstObs = 0;  // first point (or bin edge)
inline Integer gLastObs = 0;   // last point (or bin edge)
inline Integer gNumBoxes = 0;  // box plots in the Boxplots chart
inline Integer gOutlier = 0;   // box-plot whisker mode; stays 0
inline Integer gXaxis = 0;     // horizontal inset of the plot area
inline Integer gYaxis = 0;     // vertical inset of the plot area

inline Array<Double, 3> gMinPlotX;
inline Array<Double, 3> gMaxPlotX;
inline Array<Double, 3> gMinPlotY;
inline Array<Double, 3> gMaxPlotY;
inline Array2<Double, 1000, 3> gXToGraph;  // (point, slot)
inline Array2<Double, 1000, 3> gYToGraph;  // (point, slot)
inline Array2<Integer, 4, 3> gChartType;   // (row, slot); row 2 holds the ChartType
inline Array<Integer, 3> gMajorXMarks;
inline Array<Integer, 3> gMajorYMarks;
inline Array<Integer, 3> gMinorXMarks;
inline Array<Integer, 3> gMinorYMarks;
inline Array<Integer, 3> gXDecimals;
inline Array<Integer, 3> gYDecimals;
inline Array<Integer, 3> gGraphLeft;
inline Array<Integer, 3> gGraphTop;
inline Array<Integer, 3> gGraphRight;
inline Array<Integer, 3> gGraphBottom;
inline Array<Integer, 3> gGraphTextHeight;
inline Array<String, 3> gXAxisLabel;
inline Array<String, 3> gYAxisLabel;
inline Array<String, 3> gGraphTitle;
inline Array<String, 10> gBarName;
inline Array2<Double, 5, 10> gBoxplot;  // (box, statistic)
inline Array<Integer, 5> gLowOutlier;   // stays 0
inline Array<Integer, 5> gHighOutlier;  // stays 0

// Calls visit(name, variable) once for every variable above, in the order they
// are declared: scalars and arrays alike, each by reference. A new variable
// joins this list, so that resetting and comparing the state see it.
template <typename Visit>
void ForEachLessonVariable(Visit&& visit) {
  visit("gResult", gResult);
  visit("gPrevResult", gPrevResult);
  visit("gWindow", gWindow);
  visit("gType", gType);
  visit("gM", gM);
  visit("gN", gN);
  visit("gK", gK);
  visit("gNum", gNum);
  visit("gMax", gMax);
  visit("gNumPop", gNumPop);
  visit("gMoves", gMoves);
  visit("gWin", gWin);
  visit("gLose", gLose);
  visit("gChoice", gChoice);
  visit("gLeft", gLeft);
  visit("gTop", gTop);
  visit("gLagX", gLagX);
  visit("gLagY", gLagY);
  visit("gDX", gDX);
  visit("gDY", gDY);
  visit("gXpixel", gXpixel);
  visit("gYpixel", gYpixel);
  visit("gRadius1", gRadius1);
  visit("gNumSample", gNumSample);
  visit("gNumSelected", gNumSelected);
  visit("gMinVal", gMinVal);
  visit("gMaxVal", gMaxVal);
  visit("gOrderData", gOrderData);
  visit("gNumInt", gNumInt);
  visit("gBell", gBell);
  visit("gNumEF1", gNumEF1);
  visit("gNumMsgs", gNumMsgs);
  visit("gESPGames", gESPGames);
  visit("gESPRemark", gESPRemark);
  visit("gBaseballGames", gBaseballGames);
  visit("gBaseballRemark", gBaseballRemark);
  visit("gNumTankPlays", gNumTankPlays);
  visit("gBlueMen", gBlueMen);
  visit("gRedMen", gRedMen);
  visit("gBluePower", gBluePower);
  visit("gRedPower", gRedPower);
  visit("gRoshFirst", gRoshFirst);
  visit("gWinLast50", gWinLast50);
  visit("gShow", gShow);
  visit("gOrigX", gOrigX);
  visit("gOrigY", gOrigY);
  visit("gLeftHandLevelAt", gLeftHandLevelAt);
  visit("gRightHandLevelAt", gRightHandLevelAt);
  visit("gMean", gMean);
  visit("gMedian", gMedian);
  visit("gSD", gSD);
  visit("gUserMean", gUserMean);
  visit("gUserMedian", gUserMedian);
  visit("gUserSD", gUserSD);
  visit("gRndMean", gRndMean);
  visit("gRndSD", gRndSD);
  visit("gPopMean", gPopMean);
  visit("gPopSD", gPopSD);
  visit("gProb", gProb);
  visit("gTarget1", gTarget1);
  visit("gTarget2", gTarget2);
  visit("gSpeed", gSpeed);
  visit("gTimeStart", gTimeStart);
  visit("gDXD", gDXD);
  visit("gDYD", gDYD);
  visit("gAlpha", gAlpha);
  visit("gBeta", gBeta);
  visit("gBlueWidth", gBlueWidth);
  visit("gRedWidth", gRedWidth);
  visit("gBaseballMean", gBaseballMean);
  visit("gBaseballSD", gBaseballSD);
  visit("gLoseLast50", gLoseLast50);
  visit("gSkew", gSkew);
  visit("gMinPoss", gMinPoss);
  visit("gMaxPoss", gMaxPoss);
  visit("gIntWidth", gIntWidth);
  visit("gFont", gFont);
  visit("gName", gName);
  visit("gControlMsg", gControlMsg);
  visit("gControlTitle", gControlTitle);
  visit("gPopulation", gPopulation);
  visit("gSelected", gSelected);
  visit("gOrder", gOrder);
  visit("gDPVar", gDPVar);
  visit("gLabel", gLabel);
  visit("gMsg", gMsg);
  visit("gMsg1", gMsg1);
  visit("gLeft1", gLeft1);
  visit("gTable1", gTable1);
  visit("gTable2", gTable2);
  visit("gTable3", gTable3);
  visit("gTable4", gTable4);
  visit("gControlStatus", gControlStatus);
  visit("gH", gH);
  visit("gV", gV);
  visit("gLagH", gLagH);
  visit("gStartCount", gStartCount);
  visit("gBeginTime", gBeginTime);
  visit("gESPScores", gESPScores);
  visit("gBaseballScores", gBaseballScores);
  visit("gTankSmart", gTankSmart);
  visit("gTankUser", gTankUser);
  visit("gTankActual", gTankActual);
  visit("gRoshUser", gRoshUser);
  visit("gRoshComp", gRoshComp);
  visit("gDataSet", gDataSet);
  visit("gFirstObs", gFirstObs);
  visit("gLastObs", gLastObs);
  visit("gNumBoxes", gNumBoxes);
  visit("gOutlier", gOutlier);
  visit("gXaxis", gXaxis);
  visit("gYaxis", gYaxis);
  visit("gMinPlotX", gMinPlotX);
  visit("gMaxPlotX", gMaxPlotX);
  visit("gMinPlotY", gMinPlotY);
  visit("gMaxPlotY", gMaxPlotY);
  visit("gXToGraph", gXToGraph);
  visit("gYToGraph", gYToGraph);
  visit("gChartType", gChartType);
  visit("gMajorXMarks", gMajorXMarks);
  visit("gMajorYMarks", gMajorYMarks);
  visit("gMinorXMarks", gMinorXMarks);
  visit("gMinorYMarks", gMinorYMarks);
  visit("gXDecimals", gXDecimals);
  visit("gYDecimals", gYDecimals);
  visit("gGraphLeft", gGraphLeft);
  visit("gGraphTop", gGraphTop);
  visit("gGraphRight", gGraphRight);
  visit("gGraphBottom", gGraphBottom);
  visit("gGraphTextHeight", gGraphTextHeight);
  visit("gXAxisLabel", gXAxisLabel);
  visit("gYAxisLabel", gYAxisLabel);
  visit("gGraphTitle", gGraphTitle);
  visit("gBarName", gBarName);
  visit("gBoxplot", gBoxplot);
  visit("gLowOutlier", gLowOutlier);
  visit("gHighOutlier", gHighOutlier);
}

// Every variable back to its initial value: numbers 0, texts empty, every array
// element likewise. Runs once at start-up, before the application object exists.
void ResetLessonState();

}  // namespace quillomat
