// The shared text-file reader and the writers' opening and closing.
#include "text_files.h"

namespace {

// peek_byte hands out buffer bytes as unsigned char values from 0 to 255, so -1 can never be
// mistaken for a byte of the file.
const int32_t NO_BYTE = -1;

int32_t peek_byte(TextReader *reader)
{
    // The buffer is refilled only once every buffered byte has been used. After open_text_reader
    // both fields are 0, so the first peek always reads. A fread that returns 0 leaves length at
    // 0, so the next peek asks the file again and never returns stale bytes.
    if (reader->position >= reader->length) {
        size_t got = fread(reader->buffer, 1, sizeof reader->buffer, reader->file);
        reader->length = static_cast<int32_t>(got);
        reader->position = 0;
        if (got == 0) {
            return NO_BYTE;
        }
    }
    return reader->buffer[reader->position];
}

int32_t next_byte(TextReader *reader)
{
    int32_t byte = peek_byte(reader);
    if (byte != NO_BYTE) {
        ++reader->position;
    }
    return byte;
}

// With within_line set, a line end is not blank. skip_blanks then stops at it, so read_number
// cannot take its number from the next line.
int32_t is_blank(int32_t byte, int32_t within_line)
{
    if (byte == '\n') {
        return !within_line;
    }
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f';
}

void skip_blanks(TextReader *reader, int32_t within_line)
{
    while (is_blank(peek_byte(reader), within_line)) {
        next_byte(reader);
    }
}

void skip_word(TextReader *reader)
{
    // A line end counts as blank here, so a word never runs across lines. The blank that ends the
    // word is left unread.
    for (int32_t byte = peek_byte(reader); byte != NO_BYTE && !is_blank(byte, 0);
         byte = peek_byte(reader)) {
        next_byte(reader);
    }
}

}  // namespace

int32_t open_text_reader(TextReader *reader, const char *path)
{
    reader->file = fopen(path, "r+b");
    // Zeroing length and position drops whatever a previous file left in the buffer, so the first
    // peek reads from this file.
    reader->length = 0;
    reader->position = 0;
    return reader->file != 0;
}

void close_text_reader(TextReader *reader)
{
    fclose(reader->file);
    reader->file = 0;
}

int32_t at_file_end(TextReader *reader)
{
    return peek_byte(reader) == NO_BYTE;
}

// Bytes past the size limit are still consumed, so the next call starts after this field's end.
// With size 4, "abcdef\t" keeps "abc" and returns TEXT_TAB, with the reader already past the TAB.
int32_t read_text(TextReader *reader, char *field, int32_t size, int32_t stop_at_tab)
{
    int32_t kept = 0;
    int32_t end = TEXT_FILE_END;
    for (;;) {
        int32_t byte = next_byte(reader);
        if (byte == NO_BYTE) {
            break;
        }
        if (byte == '\n') {
            end = TEXT_LINE_END;
            break;
        }
        if (byte == '\t' && stop_at_tab) {
            end = TEXT_TAB;
            break;
        }
        // A NUL kept in a field would cut it short wherever it is used.
        if (byte != '\r' && byte != 0 && kept < size - 1) {
            field[kept++] = static_cast<char>(byte);
        }
    }
    // With size 0, the test kept < size - 1 never holds and no terminator is written, so skip_line
    // can pass a null field.
    if (size > 0) {
        field[kept] = 0;
    }
    return end;
}

void skip_line(TextReader *reader)
{
    read_text(reader, 0, 0, 0);
}

int32_t read_number(TextReader *reader, int32_t *value, int32_t max_chars,
                    int32_t within_line)
{
    skip_blanks(reader, within_line);
    // The sign counts against max_chars. With max_chars 3, "-123" gives -12 and leaves the 3
    // unread.
    int32_t left = max_chars > 0 ? max_chars : INT32_MAX;
    int32_t negative = 0;
    int32_t byte = peek_byte(reader);
    if (byte == '+' || byte == '-') {
        negative = byte == '-';
        next_byte(reader);
        --left;
    }
    // Gathered as a magnitude one past INT32_MAX at most, so that the
    // negative limit is reachable and longer digit runs just stay there.
    const int64_t limit = static_cast<int64_t>(INT32_MAX) + 1;
    int64_t magnitude = 0;
    int32_t digits = 0;
    for (byte = peek_byte(reader); left > 0 && byte >= '0' && byte <= '9';
         byte = peek_byte(reader)) {
        next_byte(reader);
        --left;
        ++digits;
        magnitude = magnitude * 10 + (byte - '0');
        // Worked examples: "-2147483648" reaches the limit exactly and gives INT32_MIN, while
        // "3000000000" is held at the limit and the positive branch turns it into INT32_MAX.
        // Keeping magnitude at or below the limit before each step keeps magnitude * 10 + 9 well
        // inside int64.
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (negative) {
        *value = static_cast<int32_t>(-magnitude);
    } else {
        *value = magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
    }
    return 1;
}

int32_t read_setting_number(TextReader *reader, int32_t *value, int32_t max_chars)
{
    skip_blanks(reader, 0);
    // The result of read_number is ignored, so a word without a number still returns 1 once it has
    // been passed over.
    if (at_file_end(reader)) {
        return 0;
    }
    // Whatever follows the digits in the same word, digits past a width
    // limit included, belongs to this value and is passed over with it.
    read_number(reader, value, max_chars, 0);
    skip_word(reader);
    return 1;
}

int32_t read_word(TextReader *reader, char *field, int32_t size)
{
    skip_blanks(reader, 0);
    if (at_file_end(reader)) {
        return 0;
    }
    int32_t kept = 0;
    for (int32_t byte = peek_byte(reader); byte != NO_BYTE && !is_blank(byte, 0);
         byte = peek_byte(reader)) {
        next_byte(reader);
        if (kept < size - 1) {
            field[kept++] = static_cast<char>(byte);
        }
    }
    field[kept] = 0;
    return 1;
}

FILE *create_text_file(const char *path)
{
    return fopen(path, "w+b");
}

int32_t close_text_file(FILE *file)
{
    // The error flag is read before fclose, because the stream cannot be queried afterwards. A
    // failing fclose also catches buffered bytes that fail when flushed.
    int32_t written = !ferror(file);
    if (fclose(file) != 0) {
        written = 0;
    }
    return written;
}

void write_field(FILE *file, const char *field, int32_t size)
{
    // The precision stops at a NUL or after size - 1 bytes, so a field that fills its whole array
    // without a terminator is not read past its end.
    fprintf(file, "%.*s", size - 1, field);
}

void write_line_end(FILE *file)
{
    fputs("\r\n", file);
}
