// The words of the detailed results dialog in each build: every text that
// the tables and the chart paint, measured in the font it is painted in,
// lies whole in its cell of the table or its side of the chart, clear of
// the lines and of the other texts. This source is compiled once per build.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "detailed_results.h"
#include "dialog_driver.h"
#include "dialog_ids.h"
#include "dialog_texts.h"
#include "text_recorder.h"

namespace {

// Where a painted text lies, from its reference point, its alignment and
// its extent in the font it was painted in.
RECT box_of(const PaintedText &t)
{
    const SIZE size = t.extent;
    const UINT across = t.align & (TA_LEFT | TA_CENTER | TA_RIGHT);
    const LONG left = across == TA_RIGHT ? t.x - size.cx
                      : across == TA_CENTER ? t.x - size.cx / 2
                                            : t.x;
    return {left, t.y, left + size.cx, t.y + size.cy};
}

std::string place_of(const PaintedText &t)
{
    return "\"" + t.text + "\" at " + std::to_string(t.x) + ", " + std::to_string(t.y);
}

// The tables' lines: the lap number column from x 200 to 250, car columns of
// 70 pixels to 950; the header band from y 50 to 80, rows of 26 pixels to 600.
std::vector<LONG> lines_from(LONG first, LONG second, LONG step, LONG last)
{
    std::vector<LONG> lines = {first};
    for (LONG at = second; at <= last; at += step)
        lines.push_back(at);
    return lines;
}
const std::vector<LONG> TABLE_LINES_ACROSS = lines_from(200, 250, 70, 950);
const std::vector<LONG> TABLE_LINES_DOWN = lines_from(50, 80, 26, 600);

bool crosses(const std::vector<LONG> &lines, LONG from, LONG to)
{
    for (LONG at : lines)
        if (from <= at && at < to)
            return true;
    return false;
}

// Every text of a table whole in its cell: on no line across, and right of
// the lap number column's frame on no line down.
void expect_whole_in_cells(const std::vector<std::pair<PaintedText, RECT>> &texts)
{
    for (const auto &[t, box] : texts) {
        EXPECT_GE(box.left, 0) << place_of(t);
        EXPECT_FALSE(crosses(TABLE_LINES_ACROSS, box.left, box.right))
            << place_of(t) << " runs over a border, from " << box.left << " to " << box.right;
        if (box.left >= TABLE_LINES_ACROSS[0]) {
            EXPECT_FALSE(crosses(TABLE_LINES_DOWN, box.top, box.bottom)) << place_of(t);
        }
    }
}

class ResultsWords : public DialogTest {
protected:
    void SetUp() override { ASSERT_TRUE(texts_.active()); }

    // The texts of one view, painted whole, with where each lies.
    std::vector<std::pair<PaintedText, RECT>> painted(HWND dialog)
    {
        texts_.clear();
        RedrawWindow(dialog, 0, 0, RDW_INVALIDATE | RDW_UPDATENOW);
        std::vector<std::pair<PaintedText, RECT>> found;
        for (const PaintedText &t : texts_.texts())
            found.push_back({t, box_of(t)});
        return found;
    }

    TextRecorder texts_;
};

// Twenty cars of twelve laps on every grid line, changing places at every
// lap, scrolled to the last cars and laps: two-digit grid lines and laps.
TEST_F(ResultsWords, EveryTableAndChartTextLiesWholeInItsCell)
{
    std::string file = "CLASSEMENTToursTemps\t\r\n";
    for (int car = 1; car <= GRID_SLOTS; car++) {
        file += "Maximilian Schr\xF6" "der " + std::to_string(car) + "\t12\t";
        for (int lap = 1; lap <= 12; lap++)
            file += std::to_string(20000 * lap + (car * 7 + lap * 3) % 20 * 150) + "\t";
        file += "\r\n";
    }
    write_file("DetailResultats.res", file);
    open(detailed_results_dialog_proc, open_detailed_results_dialog, [&](HWND dialog) {
        HWND columns = GetDlgItem(dialog, IDC_RESULTS_HSCROLL);
        for (int view : {IDC_RESULTS_RACE_TIMES, IDC_RESULTS_LAP_TIMES}) {
            DialogDriver::click(dialog, view);
            SendMessageA(dialog, WM_HSCROLL, SB_PAGERIGHT, reinterpret_cast<LPARAM>(columns));
            expect_whole_in_cells(painted(dialog));
        }

        // The chart: the legends on the legend side, the rest on the view,
        // each whole where the dialog repaints it, none over another.
        DialogDriver::click(dialog, IDC_RESULTS_POSITIONS);
        SendMessageA(dialog, WM_HSCROLL, SB_PAGERIGHT, reinterpret_cast<LPARAM>(columns));
        const auto chart = painted(dialog);
        EXPECT_TRUE(texts_.find(RESULTS_LAP_WORD_TEXT));
        for (const auto &[t, box] : chart) {
            const bool legend = t.x < 250;
            EXPECT_GE(box.left, legend ? 0 : 250) << place_of(t);
            EXPECT_LE(box.right, legend ? 250 : 950) << place_of(t);
            EXPECT_GE(box.top, 50) << place_of(t);
            EXPECT_LE(box.bottom, 600) << place_of(t);
            for (const auto &[other, other_box] : chart) {
                RECT both;
                if (&other != &t && IntersectRect(&both, &box, &other_box))
                    ADD_FAILURE() << place_of(t) << " runs into " << place_of(other);
            }
        }
        DialogDriver::command(dialog, IDOK);
    });
}

// A race by time of 23 h 59 min on ten grid lines, 4999 laps of about 17 s
// each: the first car, of a long name, took an hour over its last lap after
// the time was up; the tenth ends on the largest and the smallest time that
// a results file can hold. At the first hour, at lap 1000 and at the end, the
// times past the hour, the four-digit lap numbers and the long legend stand
// whole in their cells in a narrower font; every other text keeps its own.
TEST_F(ResultsWords, TimesPastTheHourAndLapsUpToFiveThousandLieWholeInTheirCells)
{
    const std::string long_name = "Jean-Christophe de La Tour d'Auvergne-Lauraguais";
    std::string file = "CLASSEMENTToursTemps\t\r\n";
    for (int car = 0; car < GRID_SLOTS; car++) {
        if (car >= 10) {
            file += "(NA)\t0\t\r\n";
            continue;
        }
        file += (car == 0 ? long_name : "Pilote " + std::to_string(car + 1)) + "\t4999\t";
        for (int lap = 1; lap <= 4999; lap++) {
            long long time = static_cast<long long>(17270 + 3 * car) * lap;
            if (car == 0 && lap == 4999)
                time = 89999999;
            if (car == 9 && lap >= 4998)
                time = lap == 4998 ? 2147483647LL : -2147483648LL;
            file += std::to_string(time) + "\t";
        }
        file += "\r\n";
    }
    write_file("DetailResultats.res", file);
    open(detailed_results_dialog_proc, open_detailed_results_dialog, [&](HWND dialog) {
        HWND laps = GetDlgItem(dialog, IDC_RESULTS_VSCROLL);
        std::vector<std::string> seen;
        for (int view : {IDC_RESULTS_RACE_TIMES, IDC_RESULTS_LAP_TIMES}) {
            DialogDriver::click(dialog, view);
            for (int first_row : {200, 990, 4980}) {
                SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, first_row),
                             reinterpret_cast<LPARAM>(laps));
                const auto texts = painted(dialog);
                expect_whole_in_cells(texts);
                for (const auto &[t, box] : texts) {
                    const bool long_text = t.text.find(':') != t.text.rfind(':') ||
                                           (t.x == 230 && t.text.size() == 4) ||
                                           t.text.find(long_name) != std::string::npos;
                    EXPECT_EQ(t.font_width != 0, long_text) << place_of(t);
                    seen.push_back(t.text);
                }
            }
            // No text has touched the grid lines between the car columns.
            HDC dc = GetDC(dialog);
            for (int x = 320; x <= 950; x += 70) {
                int grid = 0;
                for (int y = 81; y < 600; y++)
                    grid += GetPixel(dc, x, y) == RGB(200, 200, 160);
                EXPECT_EQ(grid, 519) << "line at x " << x;
            }
            ReleaseDC(dialog, dc);
        }
        for (const char *whole : {"59:52.160", "1:00:09.430", "1000", "5000", "24:59:59.999",
                                  "1:01:24.539", "596:31:23.647", "-596:-31:-23.-648"})
            EXPECT_NE(std::find(seen.begin(), seen.end(), whole), seen.end()) << whole;
        DialogDriver::command(dialog, IDOK);
    });
}

}  // namespace
