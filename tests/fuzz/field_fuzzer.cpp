// The amount field's model under any sequence of user actions: the caret stays in the text, a
// refused key or paste leaves the text as it was, the text while editing is always regrouped,
// an undo is redone to the text it took back, and leaving succeeds exactly when the text holds
// a number.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/amount_field.h"
#include "text/number_text.h"

namespace {

// The bytes as a stream of small numbers; 0 once they run out.
class TBytes {
public:
    // Keeps only the pointer, so the buffer must outlive the object; libFuzzer's data does for the
    // length of one call.
    TBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_next >= m_size; }
    std::uint8_t Byte() { return m_next < m_size ? m_data[m_next++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

// What a user types or pastes: the characters of numbers in either locale, letters, spaces,
// the no-break space, another script's digit and half of a surrogate pair.
constexpr char16_t kCharacters[] = {u'0', u'1', u'5', u'9', u'.',      u',',      u'-',
                                    u'+', u'E', u'e', u'a', u' ',      u'\n',     u'\u00A0',
                                    u'7', u'3', u'0', u'8', u'\u0662', u'\xD83D', u'\''};

// The remainder keeps the index inside the 21 entries: byte 25 gives entry 4, the point. Adding or
// reordering entries changes what saved inputs mean.
char16_t Character(std::uint8_t b) {
    return kCharacters[b % std::size(kCharacters)];
}

std::string Shown(const std::u16string& text) {
    std::string shown;
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            // Backslash, u, four hex digits and the closing null take 7 of the 8 bytes; a char16_t
            // never needs more than four digits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            shown += escaped;
        }
    }
    return '"' + shown + '"';
}

void Check(bool holds, const char* invariant, const TAmountField& field) {
    if (!holds) {
        std::fprintf(stderr, "\nInvariant broken: %s\n  text %s, caret %d, anchor %d\n", invariant,
                     Shown(field.Text()).c_str(), field.Shown().Caret, field.Shown().Anchor);
        // Aborting is what makes libFuzzer report the input as a crash and keep it.
        std::abort();
    }
}

constexpr TSeparators kSeparators[] = {
    {u',', u'\u00A0'}, {u'.', u','}, {u',', u'.'}, {u',', u' '}, {u'.', u'\''}};

}  // namespace

// The first byte picks the separators and the second the zero-empty setting; after that each step
// takes an action byte and then that action's own arguments. Bytes 2, 0, 10, 1 choose the third
// pair, pass false, and type '1', since 10 % 10 is 0 and character 1 is '1'.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBytes bytes(data, size);
    const TSeparators separators = kSeparators[bytes.Byte() % std::size(kSeparators)];
    TAmountField field(separators);
    field.SetZeroEmpty(bytes.Byte() & 1);
    // The checks at the end of each step expect a field that is being edited, so editing starts
    // before the first one.
    field.Enter(false);
    for (int step = 0; step < 200 && !bytes.Empty(); ++step) {
        // A copy, not a reference: the checks below compare it with the field after the action.
        const TFieldText before = field.Shown();
        const std::uint8_t action = bytes.Byte();
        // Selecting, undo with redo, and leaving never assign this, so the checks after the switch
        // treat those actions separately where they may change the text.
        TFieldOutcome outcome;
        switch (action % 10) {
            case 0:
            case 1:
            case 2:
                outcome = field.Type(std::u16string(1, Character(bytes.Byte())));
                Check(!outcome.Beep || field.Shown() == before, "a refused key changes nothing",
                      field);
                break;
            case 3: {
                std::u16string clip;
                // 0 to 23 characters, so an empty paste is tried too.
                for (int n = bytes.Byte() % 24; n > 0; --n) {
                    clip += Character(bytes.Byte());
                }
                outcome = field.Paste(clip);
                Check(!outcome.Beep ||
                          (field.Text() == before.Text &&
                           field.Shown().SelectionLength() == static_cast<int>(before.Text.size())),
                      "a paste that is no number is put back and selected", field);
                break;
            }
            case 4:
                outcome = field.Backspace();
                break;
            case 5:
                outcome = field.Delete();
                break;
            case 6: {
                // One more than the size, because the caret may stand after the last character; it
                // also keeps the divisor above zero for an empty text.
                const int length = static_cast<int>(field.Text().size()) + 1;
                field.Select(bytes.Byte() % length, bytes.Byte() % length);
                break;
            }
            case 7:
                outcome = field.Escape();
                break;
            case 8: {
                const std::u16string undone = field.Text();
                // Redo is tried only when the undo changed something; otherwise there is nothing
                // to compare.
                if (field.Undo().Changes > 0) {
                    field.Redo();
                    Check(field.Text() == undone, "a redo puts back what the undo took", field);
                }
                break;
            }
            case 9: {
                // Asked before leaving, since a successful leave ends editing and may alter what
                // the field shows.
                const bool number = field.Number().has_value();
                Check(field.Leave() == number, "leaving succeeds exactly with a number", field);
                Check(field.IsEditing() != number, "leaving ends editing", field);
                // Entered again whether or not the leave succeeded, so the next step starts in
                // editing.
                field.Enter(bytes.Byte() & 1);
                break;
            }
        }
        if (outcome.Changes > 0) {
            // The value is not used, but the checks below then also cover whatever reading does to
            // the field.
            field.Read();
        }
        const TFieldText& shown = field.Shown();
        const int length = static_cast<int>(shown.Text.size());
        Check(shown.Caret >= 0 && shown.Caret <= length && shown.Anchor >= 0 &&
                  shown.Anchor <= length,
              "the caret and the selection lie in the text", field);
        // Actions 8 and 9 are exempt because their changes are not recorded in outcome; selecting
        // is not, so it must leave the text alone.
        Check(outcome.Changes > 0 || shown.Text == before.Text || action % 10 >= 8,
              "a text changes only with a change event", field);
        // Regrouping the shown text once more must give the same text. The field's own origin is
        // passed so that both read it by the same rules.
        const TRegrouped regrouped =
            RegroupText(shown.Text, shown.SelectionStart(), true, separators, field.Origin());
        Check(regrouped.Text == shown.Text, "the text while editing is regrouped", field);
    }
    return 0;
}
