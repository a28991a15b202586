/*
 * Runs each sample amount through two routes and requires the same outcome: typed into a window
 * field, and parsed and composed the way the terminal does it. The window route is read back from
 * its fields and from the Count values in the shared denomination tables, so the typing has to
 * come before the comparisons. The terminal route returns its counts inside the conversion, where
 * they are matched by position.
 */
#include <QLocale>

#include "cli/amount_text.h"
#include "cli/conversion_lines.h"
#include "core/denominations.h"
#include "tests/support/window_fixture.h"
#include "ui/qt_text.h"

namespace {

using CommandLineWindowTest = WindowTest;

// The terminal shows what the window shows for the same amount typed into the same field,
// coins included.
TEST_F(CommandLineWindowTest, TheWindowAndTheCommandLineAgree) {
    const struct {
        const char* typed;
        TSide from;
    } rows[] = {
        {"100", TSide::Sk},        {"12345", TSide::Sk},      {"30,126", TSide::Sk},
        {"0,3", TSide::Sk},        {"-300", TSide::Sk},       {"99999,99", TSide::Sk},
        {"1234567,89", TSide::Sk}, {"0,00000001", TSide::Sk}, {"1000", TSide::Eur},
        {"3,32", TSide::Eur},      {"0,015", TSide::Eur},     {"123456,78", TSide::Eur},
        {"-0,005", TSide::Eur},
    };
    const TSeparators separators = CurrentSeparators();
    for (const auto& row : rows) {
        const QString typed = QString::fromUtf8(row.typed);
        SCOPED_TRACE(row.typed);
        ClickInto(row.from == TSide::Sk ? window->ESk : window->EEur);
        Retype(typed);
        const QString sk = window->ESk->DisplayText() + QStringLiteral(" Sk");
        const QString eur = window->EEur->DisplayText() + QStringLiteral(" EUR");
        // The typed side leads: "100" from Sk expects the Sk text before " = ", while "1000" from
        // Eur expects the EUR text there.
        const QString shown = row.from == TSide::Sk ? sk + QStringLiteral(" = ") + eur
                                                    : eur + QStringLiteral(" = ") + sk;

        // Any other kind ends the whole test at the assertion, before the value is used.
        const TAmount amount = ReadAmount(typed, row.from, separators);
        ASSERT_EQ(amount.Kind, TAmountKind::Amount);
        const TConversion conversion = Compose(row.from, amount.Value, 2, separators);
        const QStringList lines =
            ConversionLines(conversion, row.from, true, separators, FaceTexts(separators, {}));
        EXPECT_EQ(lines[0], shown);
        for (std::size_t i = 0; i < SkDenominations.size(); ++i) {
            EXPECT_EQ(conversion.SkCounts[i], SkDenominations[i].Count) << "Sk position " << i + 1;
        }
        for (std::size_t i = 0; i < EurDenominations.size(); ++i) {
            EXPECT_EQ(conversion.EurCounts[i], EurDenominations[i].Count)
                << "EUR position " << i + 1;
        }
        if (window->l0->text().isEmpty()) {
            EXPECT_EQ(conversion.SkRemainder, 0);
        } else {
            // The same remainder; the terminal writes a negative one with one sign.
            QString remainder = window->l0->text();
            remainder.replace(QStringLiteral("+-"), QStringLiteral("-"));
            // The list lookup matches whole lines, so the two-space indent has to be there and
            // nothing may follow the remainder.
            EXPECT_TRUE(lines.contains(QStringLiteral("  ") + remainder))
                << lines.join(u'|').toStdString();
        }
        // Checked inside the loop so that the trace names the row that was being typed.
        EXPECT_TRUE(reports.isEmpty());
    }
}

}  // namespace
