// The decoder link supervision on a simulated VQ2: keep-alives and their
// failures, the loss of the link, the attempts that find the decoder again,
// in and out of a race, and the clock reset that a race still waiting for
// it asks for once the decoder is back.
#include "race_fixture.h"

#include <stdio.h>
#include <string.h>

#include "decoder_protocol.h"
#include "dialog_driver.h"
#include "dialog_ids.h"
#include "engine.h"
#include "interface_dialog.h"
#include "interface_settings.h"
#include "link_supervision.h"
#include "menu_commands.h"
#include "race_model.h"
#include "race_tick.h"
#include "run_state.h"
#include "serial_port.h"
#include "window_ids.h"

namespace {

// The tick count stays in the test's hands; the performance counter moves
// 1 ms at every reading, so that an attempt's listening window ends after
// about as many reads of the port (each waits up to 1 ms).
uint32_t s_tick;
int64_t s_counter;
// Set when the decoder is to answer the next attempt, with the bytes that
// are then to wait on the line.
bool s_answer_due;
int32_t s_answer_bytes;
uint32_t held_tick(void)
{
    return s_tick;
}
int64_t counter_frequency(void)
{
    return 1000;
}

const char FAILED[] = "Echec \xE0 la r\xE9" "cup\xE9ration.";

class LinkSupervision : public RaceWindow {
protected:
    void SetUp() override
    {
        RaceWindow::SetUp();
        clear_link_state();
    }
    void TearDown() override
    {
        RaceWindow::TearDown();
        clear_link_state();
    }
    static void clear_link_state(void)
    {
        g_keepalive_active = g_keepalive_failures = g_reconnect_pending = 0;
        g_connection_report[0] = '\0';
    }

    // The listening's first look at the counter, the request just written,
    // waits for the answer the test expects: a busy machine cannot push it
    // past the window. False when the answer did not come.
    static bool answer_came(void)
    {
        if (!s_answer_due || g_com_handle == INVALID_HANDLE_VALUE)
            return true;
        s_answer_due = false;
        const bool came = wait_line(s_answer_bytes);
        EXPECT_TRUE(came) << "the decoder's answer never came";
        return came;
    }
    static int64_t reading_counter(void)
    {
        answer_came();
        return ++s_counter;
    }
    // From here on the tick count moves only by step().
    void hold_clock(uint32_t from, const TimeSource *source = nullptr)
    {
        s_tick = from;
        s_answer_due = false;
        s_answer_bytes = IDENTIFY_ANSWER_LENGTH;
        static const TimeSource reading = {held_tick, reading_counter, counter_frequency};
        set_time_source(source ? source : &reading);
    }
    void step(uint32_t ms)
    {
        s_tick += ms;
        g_recorded.ticks += 1;
        SendMessageA(window_, WM_TIMER, 1, 0);
    }
    // The tick count starts where it wraps within the test's keep-alives, or
    // its attempts: the supervision takes its differences modulo 2^32.
    void connect(const char *kind, uint32_t from = 0xFFFFFE70)
    {
        plug_decoder(kind);
        create_window();
        hold_clock(from);
        step(10);
    }
    void command_and_wait(const char *command, const char *key, const char *value)
    {
        decoder_->command(command);
        for (int i = 0; i < 400 && decoder_->value(key) != value; i++)
            Sleep(5);
        ASSERT_EQ(value, decoder_->value(key));
    }
    // Two keep-alives into a closed port, the decoder still there: the first
    // attempt must wait its 4.5 s all the same.
    void lose_link(void)
    {
        close_com_port();
        step(401);
        EXPECT_EQ(1, g_decoder_connected);
        EXPECT_EQ(1, g_keepalive_failures);
        step(401);
        ASSERT_EQ(0, g_decoder_connected);
    }
    int32_t file_connected(void)
    {
        char port[COM_PORT_NAME_SIZE];
        char kind[DECODER_KIND_SIZE];
        int32_t connected = -1;
        EXPECT_EQ(1, read_interface_settings(port, &connected, kind));
        return connected;
    }
};

TEST_F(LinkSupervision, KeepAliveEveryFourHundredMsAndOneSilentWriteForgiven)
{
    connect("vq2usb");
    ASSERT_EQ(1, g_keepalive_active);
    const uint32_t armed = s_tick;
    step(400);
    EXPECT_EQ(armed, g_keepalive_last_tick);
    step(1);
    EXPECT_EQ(armed + 401, g_keepalive_last_tick);
    step(400);
    step(1);
    EXPECT_EQ(armed + 802, g_keepalive_last_tick);
    // Whatever was sent before this identify request has reached the decoder with it.
    int32_t written = 0;
    write_com_port(identify_request, REQUEST_LENGTH, &written);
    ASSERT_TRUE(decoder_->wait_for("identify_requests", 1, 2000));
    EXPECT_EQ("FFFFFFE004FFFFFFE004FFFFFF0102", decoder_->value("received"));

    // A write that goes nowhere, then a good one: the count starts again.
    close_com_port();
    step(401);
    EXPECT_EQ(1, g_keepalive_failures);
    ASSERT_EQ(1, open_com_port(line_->port()));
    step(401);
    EXPECT_EQ(0, g_keepalive_failures);
    close_com_port();
    step(401);
    EXPECT_EQ(1, g_decoder_connected);
    EXPECT_EQ(1, g_keepalive_active);
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(LinkSupervision, Vq2OnBluetoothIsNeitherKeptAliveNorReconnected)
{
    connect("vq2bt");
    EXPECT_EQ(0, g_keepalive_active);
    command_and_wait("vanish", "present", "0");
    for (int i = 0; i < 30; i++)
        step(500);
    EXPECT_EQ(0, decoder_->count("keepalives"));
    EXPECT_EQ(1, g_decoder_connected);
    EXPECT_EQ(0, g_reconnect_pending);
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(LinkSupervision, LossOutsideARaceThenAttemptsUntilTheDecoderAnswers)
{
    connect("vq2usb", 0xFFFFF000);
    // The line of an earlier loss in a race is no part of this one.
    strcpy(g_connection_report, "Perte connexion");
    lose_link();
    // Nothing is told at the loss; the file follows the link.
    EXPECT_EQ(INVALID_HANDLE_VALUE, g_com_handle);
    EXPECT_EQ(0, g_keepalive_active);
    EXPECT_EQ(1, g_reconnect_pending);
    EXPECT_EQ(0, file_connected());
    EXPECT_TRUE(boxes_.boxes().empty());
    // Read again, the file names a VQ2 on USB that is not connected: no keep-alive.
    g_interface_loaded = 0;
    step(10);
    EXPECT_EQ(0, g_keepalive_active);

    // Unplugged: the attempts, 4.5 s apart, fail silently at the opening.
    command_and_wait("vanish", "present", "0");
    const long long identifies = decoder_->count("identify_requests");
    step(4490);
    EXPECT_EQ(g_reconnect_last_tick + 4500, s_tick);  // not yet due
    step(1);
    EXPECT_EQ(s_tick, g_reconnect_last_tick);
    EXPECT_TRUE(boxes_.boxes().empty());

    // Plugged in but silent: the box with the outcome alone, the port closed.
    // With a counter 1 ms a reading, the listening reads it at 0 to 100 ms.
    command_and_wait("return", "present", "1");
    command_and_wait("silent", "silent", "1");
    const int64_t counter = s_counter;
    step(4501);
    EXPECT_EQ(counter + 101, s_counter);
    ASSERT_TRUE(decoder_->wait_for("identify_requests", identifies + 1, 2000));
    ASSERT_EQ(1u, boxes_.boxes().size());
    EXPECT_EQ(FAILED, boxes_.boxes()[0].text);
    EXPECT_EQ("Erreur", boxes_.boxes()[0].caption);
    EXPECT_EQ(INVALID_HANDLE_VALUE, g_com_handle);
    EXPECT_EQ(1, g_reconnect_pending);

    // Answering: silent success outside a race, then the keep-alive again.
    command_and_wait("talk", "silent", "0");
    s_answer_due = true;
    step(4501);
    EXPECT_EQ(1, g_decoder_connected);
    EXPECT_EQ(0, g_reconnect_pending);
    EXPECT_NE(INVALID_HANDLE_VALUE, g_com_handle);
    EXPECT_EQ(1, file_connected());
    EXPECT_EQ(1u, boxes_.boxes().size());
    step(10);
    EXPECT_EQ(1, g_keepalive_active);
    EXPECT_EQ(0, g_keepalive_failures);
}

TEST_F(LinkSupervision, LossDuringARaceIsToldWithEachAttemptsOutcome)
{
    race_hours_ = 2;
    run_race(THREE_CARS);
    hold_clock(read_tick_count());
    g_race_start_tick = s_tick - (3723456 - 2 * 401);
    lose_link();
    const std::string lost = "Perte connexion du d\xE9" "codeur VQ2 \xE0 1:02:03.400.\n";
    EXPECT_EQ(lost, g_connection_report);
    EXPECT_EQ(1, g_race_running);

    command_and_wait("silent", "silent", "1");
    step(4501);
    step(4501);
    ASSERT_EQ(2u, boxes_.boxes().size());
    for (const RecordedBox &box : boxes_.boxes())
        EXPECT_EQ(lost + FAILED, box.text);
    // Cleared, as the interface command clears it, the pending attempt does not come.
    g_reconnect_pending = 0;
    step(4501);
    ASSERT_EQ(2u, boxes_.boxes().size());
    g_reconnect_pending = 1;

    command_and_wait("talk", "silent", "0");
    s_answer_due = true;
    step(4501);
    ASSERT_EQ(3u, boxes_.boxes().size());
    EXPECT_EQ("Message", boxes_.boxes()[2].caption);
    EXPECT_EQ(lost + "R\xE9" "cup\xE9ration connexion d\xE9" "codeur VQ2 r\xE9ussie \xE0 1:02:21.400.",
              boxes_.boxes()[2].text);
    EXPECT_EQ(1, g_decoder_connected);
}

TEST_F(LinkSupervision, BlockParserTakesWholeFramesOfOneReadOnly)
{
    race_hours_ = 2;
    run_race(THREE_CARS);
    g_decoder_connected = 0;
    g_reconnect_pending = 1;

    // An identify answer of a Bluetooth decoder, and a passing cut short.
    const unsigned char other_kind[] = {0xFF, 0xFF, 0xFF, 0x01, 0x12, 0x00, 0x05};
    parse_decoder_block(other_kind, sizeof other_kind);
    const unsigned char cut[] = {0xFF, 0xFF, 0xFF, 0xF0, 0x00, 0x0B, 0x00, 0x00, 0x0A};
    parse_decoder_block(cut, sizeof cut);
    // A USB answer behind a header that is not FF FF FF.
    for (const unsigned char first : {0, 1, 2}) {
        unsigned char bent[] = {0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x00, 0x05};
        bent[first] = 0xFE;
        parse_decoder_block(bent, sizeof bent);
    }
    EXPECT_EQ(0, g_decoder_connected);
    EXPECT_EQ(0, g_car_records[0].laps);

    // The answer of a USB decoder and a passing of car 11 at 10 s in one read.
    const unsigned char both[] = {0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x00, 0x05, 0x07, 0xFF, 0xFF,
                                  0xFF, 0xF0, 0x00, 0x0B, 0x00, 0x00, 0x0A, 0x48, 0xE5};
    parse_decoder_block(both, sizeof both);
    EXPECT_EQ(1, g_decoder_connected);
    EXPECT_EQ(0, g_reconnect_pending);
    EXPECT_EQ(0, g_interface_loaded);
    EXPECT_EQ(1, g_car_records[0].laps);
    EXPECT_EQ(10000, g_car_records[0].race_times[1]);
}

// Races whose VQ2 was away when their countdown ended, so that the clock
// reset sent then reached nothing. Here the counter reads the tick count,
// so that race times read as the test's clock, the buttons' and the
// decoder's alike; an attempt whose answer never comes still ends.
class DecoderReturn : public LinkSupervision {
protected:
    void SetUp() override
    {
        LinkSupervision::SetUp();
        s_late = 0;
        s_old_passing = nullptr;
    }
    static int64_t counter_at_tick(void)
    {
        // Sent once the attempt has opened the port, which empties the line.
        if (s_answer_due && s_old_passing && g_com_handle != INVALID_HANDLE_VALUE) {
            s_old_passing->command("pass 22 0:49:00.000");
            s_old_passing = nullptr;
        }
        if (!answer_came())
            s_late += RECONNECT_WINDOW_MS;
        return static_cast<int64_t>(s_tick) + s_late;
    }
    void open_race(const char *kind, const std::string &options)
    {
        plug_decoder(kind, options);
        create_window();
        static const TimeSource source = {held_tick, counter_at_tick, counter_frequency};
        hold_clock(read_tick_count(), &source);
        step(10);
    }
    // Depart on a 1 s countdown, then the decoder goes: a USB one unplugged
    // (the keep-alives find it gone), a Bluetooth one out of reach. The
    // countdown ends with the clock reset asked for and never answered.
    void depart_and_lose_decoder(bool unplugged)
    {
        countdown_ = 1;
        write_settings();
        compose_grid(THREE_CARS);
        press(IDC_START);
        if (unplugged)
            command_and_wait("vanish", "present", "0");
        else
            command_and_wait("silent", "silent", "1");
        for (int i = 0; i < 4; i++)
            step(401);
        step(10);
        ASSERT_EQ(unplugged ? 0 : 1, g_decoder_connected);
        ASSERT_EQ(1, g_race_armed);
        ASSERT_EQ(1, g_sync_request_sent);
        ASSERT_EQ(0, g_decoder_synced);
    }
    // Plugged back in, it is found by the next attempt.
    void reconnect(void)
    {
        command_and_wait("return", "present", "1");
        s_answer_due = true;
        step(4501);
        ASSERT_EQ(1, g_decoder_connected);
    }
    // A first-car race whose countdown ended with the decoder gone, started
    // by Alice's button, with Bruno's 3 s later; returns the tick count of
    // the start.
    uint32_t start_by_buttons(const char *kind, bool unplugged, const std::string &options = "")
    {
        start_mode_ = START_FIRST_CAR;
        open_race(kind, options);
        depart_and_lose_decoder(unplugged);
        const uint32_t start = s_tick;
        press(IDC_CAR_1);
        EXPECT_EQ(1, g_race_running);
        step(3000);
        press(IDC_CAR_1 + 1);
        return start;
    }
    // Ticks until the decoder's clock is the race's; returns the tick count
    // of the tick that read the reset's answer.
    uint32_t step_until_synced(void)
    {
        for (int i = 0; i < 100 && !g_decoder_synced; i++) {
            step(10);
            if (!g_decoder_synced && g_sync_request_sent)
                wait_line(RESET_ANSWER_LENGTH, 2000);
        }
        EXPECT_EQ(1, g_decoder_synced);
        return s_tick;
    }
    // A race that Alice's button started at the tick count start and Bruno's
    // 3 s later, whose decoder answered its reset in the tick answered: the
    // decoder's passings count from that tick, the buttons' from the start.
    void race_on_both_clocks(uint32_t start, uint32_t answered)
    {
        const CarRecord &alice = g_car_records[0], &bruno = g_car_records[1];
        EXPECT_EQ(1, alice.laps);
        EXPECT_EQ(1, bruno.laps);
        pass(22, 5000);
        step(10);
        ASSERT_EQ(2, bruno.laps);
        EXPECT_EQ(answered - start + 5000, static_cast<uint32_t>(bruno.race_times[2]));
        EXPECT_EQ(answered - start + 2000, static_cast<uint32_t>(bruno.lap_times[2]));
        step(answered + 7000 - s_tick);
        press(IDC_CAR_1);
        EXPECT_EQ(answered - start + 7000, static_cast<uint32_t>(alice.race_times[2]));
        pass(11, 13000);
        step(10);
        ASSERT_EQ(3, alice.laps);
        EXPECT_EQ(answered - start + 13000, static_cast<uint32_t>(alice.race_times[3]));
        EXPECT_EQ(6000, alice.lap_times[3]);
        EXPECT_STREQ("Alice", g_board_rows[0].name);
        EXPECT_STREQ("Bruno", g_board_rows[1].name);
        // The board's clock runs on from the button.
        EXPECT_EQ(start, g_race_start_tick);
    }

    // An armed first-car race on a synchronised decoder: Bruno's passing
    // starts it, and Alice's counts from his.
    void first_car_starts_the_race(void)
    {
        EXPECT_EQ(1, g_race_armed);
        pass(22, 5250);
        step(10);
        ASSERT_EQ(1, g_race_running);
        pass(11, 9571);
        step(10);
        EXPECT_EQ(0, g_car_records[1].race_times[1]);
        EXPECT_EQ(4321, g_car_records[0].race_times[1]);
    }

    static inline int64_t s_late;
    // The decoder that sends a passing of its old clock into the next attempt.
    static inline SimulatedDecoder *s_old_passing;
};

// Unplugged, a passage button starts the race; plugged back in, the decoder
// is reset for it, its refusal asked again. A passing of the old clock, in
// the attempt's read, is not the race's.
TEST_F(DecoderReturn, ButtonStartedRaceTakesTheDecoderBackOnItsOwnClock)
{
    // Its first answer will read its old clock.
    const uint32_t start = start_by_buttons("vq2usb", true, "--refuse-resets 1");
    s_answer_bytes = IDENTIFY_ANSWER_LENGTH + VQ2_PASSING_LENGTH;
    s_old_passing = decoder_.get();
    reconnect();
    ASSERT_EQ(1u, boxes_.boxes().size());
    EXPECT_EQ("Message", boxes_.boxes()[0].caption);
    const uint32_t answered = step_until_synced();
    // Refused, asked again, then taken.
    EXPECT_TRUE(decoder_->wait_for("reset_requests", 2, 10000));
    EXPECT_EQ(2, decoder_->count("reset_requests"));
    EXPECT_EQ(1, decoder_->count("clock_resets"));
    race_on_both_clocks(start, answered);
}

// A Bluetooth decoder is never reconnected: the race asks again every few
// seconds. Of the read that holds the answer, what comes before it is
// thrown away and what comes after it is the race's.
TEST_F(DecoderReturn, ButtonStartedRaceAsksABluetoothDecoderAgainUntilItAnswers)
{
    const uint32_t start = start_by_buttons("vq2bt", false);
    // The countdown's request, and the one asked again 2 s later: both unanswered.
    EXPECT_TRUE(decoder_->wait_for("reset_requests", 2, 10000));
    EXPECT_EQ(2, decoder_->count("reset_requests"));
    command_and_wait("talk", "silent", "0");
    // Chloe, whose first crossing would be taken at any time, at 49 s of the
    // old clock; the answer; Chloe at 1 s of the new one.
    send_raw("FFFFFFF0 0021 00 00 31 48E5 FFFFFF02 000000 FFFFFFF0 0021 00 00 01 48E5");
    step(10);
    ASSERT_EQ(1, g_decoder_synced);
    const uint32_t answered = s_tick;
    ASSERT_EQ(1, g_car_records[2].laps);
    EXPECT_EQ(answered - start + 1000, static_cast<uint32_t>(g_car_records[2].race_times[1]));
    race_on_both_clocks(start, answered);

    // The next race, reset at its countdown's end, keeps nothing of that one.
    press(IDC_STOP);
    compose_grid(THREE_CARS);
    press(IDC_START);
    step(1001);
    step_until_synced();
    first_car_starts_the_race();
}

// Back by a reconnection or by the interface dialog's Ouvrir, the decoder
// gets the reset that the countdown's end sent into nothing: a first-car
// race then waits for its first car, a signal start starts at the answer.
TEST_F(DecoderReturn, ArmedRaceIsResetOnceTheDecoderIsBack)
{
    open_race("vq2usb", "");
    const struct {
        const char *start_mode;
        bool by_dialog;
    } returns[] = {{START_FIRST_CAR, false}, {START_FIRST_CAR, true}, {START_SOUND_SIGNAL, false}};
    long long resets = 0;
    for (const auto &back : returns) {
        SCOPED_TRACE(std::string(back.start_mode) + (back.by_dialog ? " Ouvrir" : " reconnection"));
        start_mode_ = back.start_mode;
        depart_and_lose_decoder(true);
        g_recorded.sounds.clear();
        if (back.by_dialog) {
            command_and_wait("return", "present", "1");
            s_answer_due = true;
            drive_dialog(
                interface_dialog_proc,
                [this] { handle_menu_command(window_, IDM_INTERFACE_SETTINGS); },
                [](HWND dialog) {
                    DialogDriver::command(dialog, IDC_INTERFACE_OPEN);
                    DialogDriver::command(dialog, IDOK);
                });
        } else {
            reconnect();
        }
        const uint32_t answered = step_until_synced();
        resets += 1;
        EXPECT_TRUE(decoder_->wait_for("clock_resets", resets, 10000));
        EXPECT_EQ(resets, decoder_->count("clock_resets"));
        if (strcmp(back.start_mode, START_SOUND_SIGNAL) == 0) {
            EXPECT_EQ(1, g_race_running);
            EXPECT_EQ(answered, g_race_start_tick);
            EXPECT_EQ(1, count_sound("sons/foghorn.wav"));
        } else {
            first_car_starts_the_race();
        }
        press(IDC_STOP);
        step(10);
    }
    EXPECT_TRUE(boxes_.boxes().empty()) << boxes_.boxes()[0].text;
}

}  // namespace
