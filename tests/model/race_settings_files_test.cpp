// The starting grid file and the three settings files of a heat.
#include <gtest/gtest.h>
#include <limits.h>
#include <memory>
#include <string.h>
#include <string>

#include "race_model.h"
#include "temp_dir.h"

namespace {

// Bare file names, so each test reads and writes them in the current folder that its TempDir
// provides.
const char GRID_FILE[] = "CompositionSerie.txt";
const char LENGTH_FILE[] = "DureeCourse.txt";
const char OPTIONS_FILE[] = "OptionsCourse.race";
// The one byte above 127 in this name is checked against the wide-character name on disk in
// WritesEightKeywordsUnderItsAccentedName.
const char SOUNDS_FILE[] = "R\xE9glagesSons.rg";

// The grid dialog's pilots and rows, at their exact sizes on the heap.
struct Grid {
    // The trailing () value-initialises every record, so each database entry the test does not set
    // has an empty name and transponder.
    std::unique_ptr<PilotRecord[]> database{new PilotRecord[MAX_PILOTS]()};
    // The write test expects exactly twenty row lines before the race line, one for each index
    // from 0 to 19 that these tests use.
    std::unique_ptr<PilotRecord[]> rows{new PilotRecord[GRID_SLOTS]()};
    // The tests read back at most 54 bytes of race name, and at most 6 of trailer.
    std::unique_ptr<char[]> race_name{new char[RACE_NAME_SIZE]()};
    std::unique_ptr<char[]> trailer{new char[RACE_NAME_TRAILER_SIZE]()};

    // Every row starts as "(NA)", a name no database record holds, so an untouched row writes as
    // the line that empty_grid_lines builds.
    Grid()
    {
        for (int i = 0; i < GRID_SLOTS; ++i) {
            strcpy(rows[i].name, "(NA)");
        }
    }
    // The grid tests expect 1 from this even for an empty or cut file.
    int32_t read() { return read_grid_composition(rows.get(), race_name.get(), trailer.get()); }
};

// Plain strcpy: callers pass strings that fit the record's fields.
void set_pilot(PilotRecord *record, const char *name, const char *transponder)
{
    strcpy(record->name, name);
    strcpy(record->transponder, transponder);
}

// Each line is what write_grid_composition puts out for a row whose name matches no record:
// "(NA)", a tab, 100000 and CRLF.
std::string empty_grid_lines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += "(NA)\t100000\r\n";
    }
    return lines;
}

// The race length fields, at the main window's sizes.
struct Length {
    std::unique_ptr<char[]> mode{new char[RACE_MODE_SIZE]()};
    // The -1 starts mark fields the reader never set; tests that check a kept value overwrite them
    // first.
    int32_t hours = -1, minutes = -1, laps = -1, countdown = -1;
    int32_t read() { return read_race_length(mode.get(), &hours, &minutes, &laps, &countdown); }
    void expect(const char *m, int32_t h, int32_t min, int32_t l, int32_t c) const
    {
        EXPECT_STREQ(m, mode.get());
        EXPECT_EQ(h, hours);
        EXPECT_EQ(min, minutes);
        EXPECT_EQ(l, laps);
        EXPECT_EQ(c, countdown);
    }
};

// The race options fields, each char buffer at its own size, in the order read_race_options takes
// them.
struct Options {
    // Starts at -1; tests that check a kept protection set it first.
    int32_t protection = -1;
    std::unique_ptr<char[]> ranking{new char[RANKING_KEY_SIZE]()};
    std::unique_ptr<char[]> start{new char[START_MODE_SIZE]()};
    std::unique_ptr<char[]> time_end{new char[TIME_END_MODE_SIZE]()};
    std::unique_ptr<char[]> lap_end{new char[LAP_END_MODE_SIZE]()};
    int32_t read()
    {
        return read_race_options(&protection, ranking.get(), start.get(), time_end.get(),
                                 lap_end.get());
    }
    void expect(int32_t p, const char *r, const char *s, const char *t, const char *l) const
    {
        EXPECT_EQ(p, protection);
        EXPECT_STREQ(r, ranking.get());
        EXPECT_STREQ(s, start.get());
        EXPECT_STREQ(t, time_end.get());
        EXPECT_STREQ(l, lap_end.get());
    }
};

// Eight sound keyword buffers, in the order read_sound_settings fills them: language, countdown,
// start, passing, best lap, clock, race end, car end.
struct Sounds {
    std::unique_ptr<char[]> keys[8] = {
        std::unique_ptr<char[]>(new char[SOUND_LANGUAGE_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_COUNTDOWN_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_START_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_PASSING_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_BEST_LAP_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_CLOCK_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_RACE_END_SIZE]()),
        std::unique_ptr<char[]>(new char[SOUND_CAR_END_SIZE]())};
    int32_t read()
    {
        return read_sound_settings(keys[0].get(), keys[1].get(), keys[2].get(), keys[3].get(),
                                   keys[4].get(), keys[5].get(), keys[6].get(), keys[7].get());
    }
};

// The exact bytes that write_sound_settings produces for the all-on keywords, CRLF after each
// line, as the first sound test checks.
const char SOUNDS_ON[] =
    "SONLANGUEAnglais\r\nSONDECOMPTEoui\r\nSONDEPARToui\r\nSONPASSAGEoui\r\n"
    "SONMEILLEURTOURoui\r\nSONHORLOGEoui\r\nSONFINCOURSEoui\r\nSONFINVOITUREoui\r\n";
// The keyword constants in the order of SOUNDS_ON's lines, matched index by index against
// Sounds::keys.
const char *const SOUND_KEYS_ON[8] = {SOUND_LANGUAGE_ENGLISH, SOUND_COUNTDOWN_ON, SOUND_START_ON,
                                     SOUND_PASSING_ON,       SOUND_BEST_LAP_ON,  SOUND_CLOCK_ON,
                                     SOUND_RACE_END_ON,      SOUND_CAR_END_ON};

}  // namespace

// ---------------------------------------------------------------------------
// Starting grid

TEST(GridFile, WritesTheDatabaseTranspondersOfTheChosenNames)
{
    TempDir dir;
    Grid grid;
    set_pilot(&grid.database[0], "Alice", "001111");
    set_pilot(&grid.database[1], "Bob", "002222");
    // "bob" differs from "Bob" only in case; the expected file gives Bob 002222, so names match
    // case-sensitively.
    set_pilot(&grid.database[2], "bob", "003333");
    // Searched through all 1000 records, the first of a name held twice taken.
    set_pilot(&grid.database[MAX_PILOTS - 2], "Alice", "008888");
    // Zed lives only in the last record, so the expected 009999 shows the search reaches index
    // MAX_PILOTS - 1.
    set_pilot(&grid.database[MAX_PILOTS - 1], "Zed", "009999");
    strcpy(grid.rows[0].name, "Bob");
    strcpy(grid.rows[1].name, "Zed");
    // A name absent from the database is written as the "(NA)\t100000" line, not under its own
    // name.
    strcpy(grid.rows[2].name, "Deleted since");
    // The same name in two rows gets the same transponder in each.
    strcpy(grid.rows[3].name, "Bob");
    strcpy(grid.rows[19].name, "Alice");
    // The 8 bytes of "Coupe d'" plus 3 more and a space make 12; adding 42 stars gives 54.
    const std::string race = "Coupe d'\xE9t\xE9 " + std::string(42, '*');  // 54, the most it holds
    strcpy(grid.race_name.get(), race.c_str());
    EXPECT_EQ(1, write_grid_composition(grid.rows.get(), grid.race_name.get(),
                                        grid.database.get()));
    // Rows 0, 1 and 3 are matched, row 2 unmatched, rows 4 to 18 the fifteen untouched rows, row
    // 19 Alice with the first record's 001111, then the race name with 000001.
    EXPECT_EQ("Bob\t002222\r\nZed\t009999\r\n" + empty_grid_lines(1) + "Bob\t002222\r\n" +
                  empty_grid_lines(15) + "Alice\t001111\r\n" + race + "\t000001\r\n",
              read_file(GRID_FILE));

    Grid back;
    EXPECT_EQ(1, back.read());
    EXPECT_STREQ("Bob", back.rows[0].name);
    EXPECT_STREQ("002222", back.rows[0].transponder);
    // The "(NA)" line reads back as plain text, name and digits alike.
    EXPECT_STREQ("(NA)", back.rows[2].name);
    EXPECT_STREQ("100000", back.rows[2].transponder);
    EXPECT_STREQ("Alice", back.rows[19].name);
    EXPECT_EQ(race, back.race_name.get());
    EXPECT_STREQ("000001", back.trailer.get());
}

TEST(GridFile, EmptyNamesMatchTheFirstEmptyRecordAndAnEmptyRaceNameReadsBack)
{
    TempDir dir;
    Grid grid;
    set_pilot(&grid.database[0], "Alice", "001111");
    // Two records with empty names: the empty row 5 must take the first of them, 004444.
    set_pilot(&grid.database[1], "", "004444");
    set_pilot(&grid.database[2], "", "");
    grid.rows[5].name[0] = 0;
    // An empty race name writes its line as a bare tab and 000001.
    EXPECT_EQ(1, write_grid_composition(grid.rows.get(), "", grid.database.get()));
    EXPECT_EQ(empty_grid_lines(5) + "\t004444\r\n" + empty_grid_lines(14) + "\t000001\r\n",
              read_file(GRID_FILE));
    Grid back;
    // "old" proves that reading an empty field overwrites the buffer rather than leaving it.
    strcpy(back.race_name.get(), "old");
    EXPECT_EQ(1, back.read());
    EXPECT_STREQ("", back.rows[5].name);
    EXPECT_STREQ("", back.race_name.get());
    EXPECT_STREQ("000001", back.trailer.get());
}

TEST(GridFile, ReadsUpToWhereTheFileEnds)
{
    TempDir dir;
    // LF-only lines, and the second transponder is cut mid-way with no line end.
    write_file(GRID_FILE, "Alice\t001111\nBob\t0022");
    Grid grid;
    // Preset values show what the reader does to fields past the file's end.
    strcpy(grid.race_name.get(), "old");
    strcpy(grid.trailer.get(), "000009");
    strcpy(grid.rows[2].transponder, "003333");
    EXPECT_EQ(1, grid.read());
    EXPECT_STREQ("Alice", grid.rows[0].name);
    EXPECT_STREQ("001111", grid.rows[0].transponder);
    // The cut transponder keeps just the bytes the file had.
    EXPECT_STREQ("0022", grid.rows[1].transponder);
    // Rows not reached are cleared, not "(NA)".
    EXPECT_STREQ("", grid.rows[2].name);
    EXPECT_STREQ("", grid.rows[2].transponder);
    EXPECT_STREQ("", grid.race_name.get());
    EXPECT_STREQ("", grid.trailer.get());
}

TEST(GridFile, EveryCutOfAFileReadsAsItsPrefix)
{
    TempDir dir;
    // Twenty-one lines: one named row, nineteen empty rows, then the race line.
    std::string full = "Alice\t001111\r\n" + empty_grid_lines(19) + "Coupe\t000001\r\n";
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        write_file(GRID_FILE, full.substr(0, cut));
        Grid grid;
        ASSERT_EQ(1, grid.read());
        std::string kept = full.substr(0, cut);
        // Every byte of name or transponder read stands where the file had it.
        std::string fields;
        // Tabs and line ends are separators, not field bytes, so only the field bytes are kept for
        // comparison.
        for (char c : kept) {
            if (c != '\t' && c != '\r' && c != '\n') {
                fields += c;
            }
        }
        std::string read_fields;
        // All fields are concatenated in file order, so any lost, added or reordered byte shows as
        // a mismatch.
        for (int i = 0; i < GRID_SLOTS; ++i) {
            read_fields += std::string(grid.rows[i].name) + grid.rows[i].transponder;
        }
        read_fields += std::string(grid.race_name.get()) + grid.trailer.get();
        EXPECT_EQ(fields, read_fields) << "cut at " << cut;
    }
}

TEST(GridFile, OverLongFieldsAreCutAndExtraLinesIgnored)
{
    TempDir dir;
    // Both fields far longer than their buffers.
    std::string text = std::string(100000, 'n') + "\t" + std::string(100000, '7') + "\r\n";
    text += "no tab here\r\n";
    text += "Tabs\tin\tthe transponder\r\n";
    // Seventeen more rows bring the rows to twenty, so the next line is the race line.
    text += empty_grid_lines(17);
    text += std::string(100, 'r') + "\t" + std::string(50, 't') + "\r\n";
    // Lines after the race line must change nothing.
    for (int i = 0; i < 5000; ++i) {
        text += "extra\textra\r\n";
    }
    write_file(GRID_FILE, text);
    Grid grid;
    EXPECT_EQ(1, grid.read());
    // The name is cut to 49 bytes and the run of 7s to 6 bytes.
    EXPECT_EQ(std::string(49, 'n'), grid.rows[0].name);
    EXPECT_STREQ("777777", grid.rows[0].transponder);
    // A line with no tab is all name, with an empty transponder.
    EXPECT_STREQ("no tab here", grid.rows[1].name);
    EXPECT_STREQ("", grid.rows[1].transponder);
    // Only the first tab splits the line; "in\tthe transponder" cut to 6 bytes is "in\tthe".
    EXPECT_STREQ("in\tthe", grid.rows[2].transponder);
    // The 100-byte race name is cut to 54 and the 50-byte trailer to 6.
    EXPECT_EQ(std::string(54, 'r'), grid.race_name.get());
    EXPECT_EQ(std::string(6, 't'), grid.trailer.get());
}

// ---------------------------------------------------------------------------
// Race length, race options, sounds

TEST(RaceLengthFile, WritesMinutesWithTwoDigitsAndReadsTheValuesInOrder)
{
    TempDir dir;
    // Minutes 5 is written "05", while hours 1 stays "1".
    EXPECT_EQ(1, write_race_length("MODECOURSETemps", 1, 5, 10, 30));
    EXPECT_EQ("MODECOURSETemps\r\n1\r\n05\r\n10\r\n30\r\n", read_file(LENGTH_FILE));
    Length length;
    EXPECT_EQ(1, length.read());
    length.expect("MODECOURSETemps", 1, 5, 10, 30);

    EXPECT_EQ(1, write_race_length("MODECOURSETours", 0, 45, 4999, 3600));
    EXPECT_EQ("MODECOURSETours\r\n0\r\n45\r\n4999\r\n3600\r\n", read_file(LENGTH_FILE));
    EXPECT_EQ(1, length.read());
    length.expect("MODECOURSETours", 0, 45, 4999, 3600);
    // LF lines, blanks around numbers, a sign on either side of zero: -3 laps is raised to 1, and
    // +7 reads as 7.
    write_file(LENGTH_FILE, "MODECOURSETours\n 2\n5 \n-3\n+7");
    EXPECT_EQ(1, length.read());
    length.expect("MODECOURSETours", 2, 5, 1, 7);

    // Minutes come from two characters at most; the rest of their word is
    // not the laps.
    write_file(LENGTH_FILE, "MODECOURSETemps\n0\n123\n");
    Length minutes;
    minutes.laps = 8;
    minutes.countdown = 9;
    EXPECT_EQ(1, minutes.read());
    minutes.expect("MODECOURSETemps", 0, 12, 8, 9);
    // An empty mode is an empty line: the next reading takes the hours for
    // the mode and every later value one place early; the last keeps its own.
    EXPECT_EQ(1, write_race_length("", 1, 5, 10, 30));
    EXPECT_EQ("\r\n1\r\n05\r\n10\r\n30\r\n", read_file(LENGTH_FILE));
    Length shifted;
    shifted.countdown = 9;
    EXPECT_EQ(1, shifted.read());
    // The mode takes "1", then hours 5, minutes 10, laps 30; no fifth value is left, so countdown
    // keeps 9.
    shifted.expect("1", 5, 10, 30, 9);
}

// A value that is no number keeps what its field held and the others are
// read in their places; every value is held to what the race controls allow.
TEST(RaceLengthFile, ABadValueKeepsItsFieldAndValuesStayWithinTheControlsBounds)
{
    TempDir dir;
    // The fields start at 7, 8, 9 and 10. Row 2: "2h" reads 2, "xx" keeps minutes 8, "-" keeps
    // laps 9, "5s" reads 5. The NUL ends hours at 2, the 5000-byte word keeps minutes 8, negatives
    // are raised to 0, 0, 1 and 0, and oversize values are lowered to 23, 59, 4999 and 3600.
    const struct {
        std::string file;
        int32_t hours, minutes, laps, countdown;
    } cases[] = {
        {"MODECOURSETemps\r\nzero\r\n10\r\n20\r\n5\r\n", 7, 10, 20, 5},
        {"MODECOURSETemps\r\n2h\r\nxx\r\n-\r\n5s\r\n", 2, 8, 9, 5},
        // What follows the digits in their word costs no other value.
        {"MODECOURSETemps\r\n1\r\n10min\r\n20\r\n5\r\n", 1, 10, 20, 5},
        {std::string("MODECOURSETemps\r\n2") + '\0' + "5\r\n10\r\n20\r\n5\r\n", 2, 10, 20, 5},
        {"MODECOURSETemps\r\n1\r\n" + std::string(5000, 'X') + "\r\n20\r\n5\r\n", 1, 8, 20, 5},
        {"MODECOURSETemps\r\n-5\r\n-5\r\n0\r\n-5\r\n", 0, 0, 1, 0},
        {"MODECOURSETemps\r\n24\r\n60\r\n5000\r\n99999999999\r\n", 23, 59, 4999, 3600},
    };
    for (const auto &c : cases) {
        write_file(LENGTH_FILE, c.file);
        Length length;
        length.hours = 7;
        length.minutes = 8;
        length.laps = 9;
        length.countdown = 10;
        EXPECT_EQ(1, length.read());
        // Set after the read, so the trace labels only the expects that follow with the case's
        // file.
        SCOPED_TRACE(testing::PrintToString(c.file));
        length.expect("MODECOURSETemps", c.hours, c.minutes, c.laps, c.countdown);
    }
}

TEST(RaceOptionsFile, WritesAndReadsTheFiveValues)
{
    TempDir dir;
    // The option files put the protection number first, then four keyword lines.
    EXPECT_EQ(1, write_race_options(2, RANKING_LAPS_THEN_TIME, START_STAGGERED,
                                    TIME_END_FINISH_LAP, LAP_END_ALL_LAPS));
    EXPECT_EQ("2\r\nCLASSEMENTToursTemps\r\nDEPARTDecale\r\nFINTEMPSFinirTour\r\n"
              "FINTOURFaireTousLesTours\r\n",
              read_file(OPTIONS_FILE));
    Options options;
    EXPECT_EQ(1, options.read());
    options.expect(2, RANKING_LAPS_THEN_TIME, START_STAGGERED, TIME_END_FINISH_LAP,
                   LAP_END_ALL_LAPS);
}

TEST(RaceOptionsFile, BlanksAreSkippedAndAFileEndingEarlyLeavesTheRest)
{
    TempDir dir;
    // Blank lines, and spaces or tabs around values, are skipped, and LF-only lines read like CRLF
    // ones.
    write_file(OPTIONS_FILE, "\r\n  5 \t\r\n\r\nCLASSEMENTMeilleurTour   \n DEPARTPremiereVoiture"
                             "\n\nFINTEMPSSignalSonore\t\nFINTOURSignalSonore   ");
    Options options;
    EXPECT_EQ(1, options.read());
    options.expect(5, RANKING_BEST_LAP, START_FIRST_CAR, TIME_END_SIGNAL, LAP_END_SIGNAL);

    // The file stops after the third value, so the last two buffers keep "keep" and "these".
    write_file(OPTIONS_FILE, "3\r\nCLASSEMENTToursTemps\r\nDEPARTSignalSonore");
    Options early;
    strcpy(early.time_end.get(), "keep");
    strcpy(early.lap_end.get(), "these");
    EXPECT_EQ(1, early.read());
    early.expect(3, RANKING_LAPS_THEN_TIME, START_SOUND_SIGNAL, "keep", "these");
}

// The protection is held to what the race options dialog stores: 2 to 999.
TEST(RaceOptionsFile, KeywordsAreCutToTheirBuffersAndTheProtectionHeldToTheDialogsRange)
{
    TempDir dir;
    // An empty ranking line shifts the lap-end keyword into the shorter
    // time-end buffer.
    EXPECT_EQ(1, write_race_options(-4, "", START_STAGGERED, TIME_END_SIGNAL, LAP_END_ALL_LAPS));
    Options options;
    EXPECT_EQ(1, options.read());
    options.expect(2, START_STAGGERED, TIME_END_SIGNAL, "FINTOURFaireTousLesT", "");

    // Twenty nines are lowered to 999 and the 100000 Ks are cut to one less than the ranking
    // buffer; "a" then fills start.
    write_file(OPTIONS_FILE, "99999999999999999999\n" + std::string(100000, 'K') + "\na\nb\nc");
    EXPECT_EQ(1, options.read());
    EXPECT_EQ(999, options.protection);
    EXPECT_EQ(std::string(RANKING_KEY_SIZE - 1, 'K'), options.ranking.get());
    EXPECT_STREQ("a", options.start.get());
    // A huge negative number is raised to 2.
    write_file(OPTIONS_FILE, "-99999999999999999999");
    EXPECT_EQ(1, options.read());
    EXPECT_EQ(2, options.protection);
    // Text where the number belongs keeps the protection held; the keywords
    // after it are read in their places.
    options.protection = 7;
    write_file(OPTIONS_FILE, "abc\nCLASSEMENTToursTemps\nDEPARTDecale");
    EXPECT_EQ(1, options.read());
    EXPECT_EQ(7, options.protection);
    EXPECT_STREQ(RANKING_LAPS_THEN_TIME, options.ranking.get());
    EXPECT_STREQ(START_STAGGERED, options.start.get());
}

TEST(SoundSettingsFile, WritesEightKeywordsUnderItsAccentedName)
{
    TempDir dir;
    EXPECT_EQ(1, write_sound_settings(SOUND_LANGUAGE_ENGLISH, SOUND_COUNTDOWN_ON, SOUND_START_ON,
                                      SOUND_PASSING_ON, SOUND_BEST_LAP_ON, SOUND_CLOCK_ON,
                                      SOUND_RACE_END_ON, SOUND_CAR_END_ON));
    EXPECT_EQ(SOUNDS_ON, read_file(SOUNDS_FILE));
    // The file on disk must bear the wide-character name, not the name read byte by byte in
    // another code page.
    EXPECT_TRUE(directory_holds(disk_name(SOUNDS_FILE, L"R\u00E9glagesSons.rg")));

    // The second write replaces the file with the all-off keywords, which the read must then give
    // back.
    EXPECT_EQ(1, write_sound_settings(SOUND_LANGUAGE_FRENCH, SOUND_COUNTDOWN_OFF,
                                      SOUND_START_OFF, SOUND_PASSING_OFF, SOUND_BEST_LAP_OFF,
                                      SOUND_CLOCK_OFF, SOUND_RACE_END_OFF, SOUND_CAR_END_OFF));
    Sounds sounds;
    EXPECT_EQ(1, sounds.read());
    const char *expected[8] = {SOUND_LANGUAGE_FRENCH, SOUND_COUNTDOWN_OFF, SOUND_START_OFF,
                               SOUND_PASSING_OFF,     SOUND_BEST_LAP_OFF,  SOUND_CLOCK_OFF,
                               SOUND_RACE_END_OFF,    SOUND_CAR_END_OFF};
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(expected[i], sounds.keys[i].get());
    }
}

TEST(SoundSettingsFile, LfLinesAndAMissingLastLineEnd)
{
    TempDir dir;
    // LF-only lines, with no line end after the last keyword.
    write_file(SOUNDS_FILE, "SONLANGUEAnglais\nSONDECOMPTEoui\nSONDEPARToui\nSONPASSAGEoui\n"
                            "SONMEILLEURTOURoui\nSONHORLOGEoui\nSONFINCOURSEoui\nSONFINVOITUREoui");
    Sounds sounds;
    EXPECT_EQ(1, sounds.read());
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(SOUND_KEYS_ON[i], sounds.keys[i].get());
    }
}

TEST(SoundSettingsFile, AFileCutAnywhereKeepsTheKeywordsNotReached)
{
    TempDir dir;
    const std::string full = SOUNDS_ON;
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        write_file(SOUNDS_FILE, full.substr(0, cut));
        Sounds sounds;
        // Buffers start as "old", so any keyword the cut file never reached shows as "old".
        for (auto &key : sounds.keys) {
            strcpy(key.get(), "old");
        }
        ASSERT_EQ(1, sounds.read());
        bool reached = true;
        for (int i = 0; i < 8; ++i) {
            std::string key = sounds.keys[i].get();
            if (key == "old") {
                reached = false;
                continue;
            }
            // Read in file order: after a keyword not reached, none is.
            EXPECT_TRUE(reached) << "cut " << cut << " key " << i;
            // A keyword read from a line cut mid-way must be a leading part of the full keyword,
            // so rfind at position 0 returns 0.
            EXPECT_EQ(0u, std::string(SOUND_KEYS_ON[i]).rfind(key, 0)) << "cut " << cut;
        }
    }
}

// Files edited by hand: a blank line, extra blanks or two values on one line
// read as the file without them, and bytes stuck to a value (a unit, a NUL,
// a run of garbage, a byte-order mark) cost that value alone.
TEST(SettingsFiles, HandEditsMoveNoValueAndAStrayByteCostsOnlyItsOwn)
{
    TempDir dir;
    // A one-byte string holding NUL, which a string literal could not carry inside a value.
    const std::string nul(1, '\0');
    const struct {
        std::string file;
        const char *mode;
        int32_t hours, minutes, laps, countdown;
    } lengths[] = {
        {"MODECOURSETemps\r\n0\r\n\r\n25\r\n30\r\n12\r\n", "MODECOURSETemps", 0, 25, 30, 12},
        {"  MODECOURSETours \r\n\r\n1 25\n30\t12", "MODECOURSETours", 1, 25, 30, 12},
        {"MODECOURSETemps\r\n1" + nul + "5\r\n25min\r\n" + std::string(5000, 'X') + "\r\n12\r\n",
         "MODECOURSETemps", 1, 25, 7, 12},
        // The mode spoils alone: the window runs what it shows for it.
        {"\xEF\xBB\xBFMODECOURSETemps\r\n1\r\n25\r\n30\r\n12\r\n", "\xEF\xBB\xBFMODECOURSETe", 1,
         25, 30, 12},
    };
    for (const auto &c : lengths) {
        write_file(LENGTH_FILE, c.file);
        Length length;
        length.laps = 7;
        EXPECT_EQ(1, length.read());
        SCOPED_TRACE(testing::PrintToString(c.file));
        length.expect(c.mode, c.hours, c.minutes, c.laps, c.countdown);
    }

    // The last three option lines, shared by every case so only the first two vary.
    const std::string options_tail =
        "DEPARTDecale\r\nFINTEMPSFinirTour\r\nFINTOURFaireTousLesTours\r\n";
    const struct {
        std::string file;
        int32_t protection;
        const char *ranking;
    } options[] = {
        {"3\r\nCLASSEMENTMeilleurTour\r\n\r\n" + options_tail, 3, RANKING_BEST_LAP},
        {"7 CLASSEMENTMeilleurTour\r\n" + options_tail, 7, RANKING_BEST_LAP},
        {"9" + nul + "5\r\nCLASSEMENTParHasard\r\n" + options_tail, 9, "CLASSEMENTParHasard"},
        {std::string(5000, 'X') + "\r\nCLASSEMENTToursTemps\r\n" + options_tail, 4,
         RANKING_LAPS_THEN_TIME},
    };
    for (const auto &c : options) {
        write_file(OPTIONS_FILE, c.file);
        Options read;
        read.protection = 4;
        EXPECT_EQ(1, read.read());
        SCOPED_TRACE(testing::PrintToString(c.file));
        read.expect(c.protection, c.ranking, START_STAGGERED, TIME_END_FINISH_LAP,
                    LAP_END_ALL_LAPS);
    }

    // A blank line after the fourth keyword, and a word that is no keyword.
    std::string sounds = SOUNDS_ON;
    // A blank line and a line of spaces before the fifth keyword.
    sounds.insert(sounds.find("SONMEILLEURTOUR"), "\r\n  \r\n");
    // Thirteen bytes replace exactly "SONHORLOGEoui" with a word that is no keyword.
    sounds.replace(sounds.find("SONHORLOGEoui"), 13, "SONHORLOGEpeut-etre");
    write_file(SOUNDS_FILE, sounds);
    Sounds read;
    EXPECT_EQ(1, read.read());
    for (int i = 0; i < 8; ++i) {
        // Only the clock buffer differs, holding the first 14 bytes of the unknown word; the blank
        // lines move no keyword.
        EXPECT_STREQ(i == 5 ? "SONHORLOGEpeut" : SOUND_KEYS_ON[i], read.keys[i].get()) << i;
    }
}
