// Random user sessions on the real window: seeded streams of keys, pastes, clicks, locale and
// language changes, with the window's invariants checked after every action. A broken
// invariant is reported with its seed and the shortest list of actions found that still breaks
// it.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "tests/support/extended_text.h"
#include "tests/support/shorten.h"
#include "tests/support/watchdog.h"
#include "tests/support/window_fixture.h"
#include "text/number_text.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// An action that takes longer than this counts as a hang. Generous on purpose: it guards
// against loops that never end, not against slowness, and the sanitizer build runs this too.
// Measured in the processor time of this thread, so that a busy machine does not count.
constexpr std::int64_t kHangMilliseconds = 2000;
// An action still running after this is a real hang: the watchdog reports it and ends the run.
constexpr std::chrono::seconds kWatchdogLimit{60};

// The longest text a field can hold: the 16 characters a user can type or paste, or a written
// value of up to 18 significant digits with 8 decimals, a sign, its decimal separator and
// 5 group separators.
constexpr qsizetype kLongestFieldText = 32;

enum class TActionKind {
    Key,
    Retype,  // select the whole text with Ctrl+A, then a few keys: characters, Home, End, deleting
    Paste,
    ClickField,
    ClickButton,
    ClickRadio,
    ClickPanel,
    Locale,
    Language,      // the desktop announcing its language again, as each change of it does
    ClickPicture,  // with Shift when Modifiers holds it
    Accessible,    // a screen reader's action: see AccessibleTarget
};

enum class TPasteKind { Example, Number, Junk, Huge };

// One thing a user does. Plain data, so that a session can be replayed and shortened.
struct TAction {
    TActionKind Kind = TActionKind::Key;
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers;
    QString Text;  // what a key types, if anything
    TPasteKind Paste = TPasteKind::Example;
    std::uint64_t Seed = 0;  // a paste's text is made from this when it is pasted
    int Target = 0;          // the field, button, radio item, locale or picture
    QPoint At;               // where a click lands, in the target's coordinates
};

struct TKeyChoice {
    int Weight;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

// The keyboard, weighted towards what people type into an amount field.
const std::vector<TKeyChoice>& KeyChoices() {
    static const std::vector<TKeyChoice> keys = [] {
        std::vector<TKeyChoice> k;
        for (int d = 0; d < 10; ++d) {
            k.push_back({4, static_cast<Qt::Key>(Qt::Key_0 + d), {}, QString(QChar(u'0' + d))});
        }
        const auto text = [&k](int weight, Qt::Key key, const QString& typed,
                               Qt::KeyboardModifiers modifiers = {}) {
            k.push_back({weight, key, modifiers, typed});
        };
        text(5, Qt::Key_Period, u"."_s);
        text(5, Qt::Key_Comma, u","_s);
        text(2, Qt::Key_Space, u" "_s);
        text(1, Qt::Key_unknown, u"\u00A0"_s);
        text(1, Qt::Key_unknown, u"\u202F"_s);
        text(1, Qt::Key_Apostrophe, u"'"_s);
        text(4, Qt::Key_Plus, u"+"_s);
        text(3, Qt::Key_Minus, u"-"_s);
        text(2, Qt::Key_E, u"E"_s, Qt::ShiftModifier);
        text(1, Qt::Key_E, u"e"_s);
        text(1, Qt::Key_A, u"a"_s);
        text(1, Qt::Key_X, u"x"_s);
        text(1, Qt::Key_unknown, u"\u20AC"_s);
        text(1, Qt::Key_unknown, u"\U0001F600"_s);
        const auto control = [&k](int weight, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            k.push_back({weight, key, modifiers, QString()});
        };
        control(12, Qt::Key_Backspace);
        control(4, Qt::Key_Delete);
        control(2, Qt::Key_Escape);
        control(2, Qt::Key_Return);
        control(1, Qt::Key_Enter, Qt::KeypadModifier);
        control(1, Qt::Key_Return, Qt::ControlModifier);
        control(2, Qt::Key_Tab);
        control(1, Qt::Key_Backtab, Qt::ShiftModifier);
        control(3, Qt::Key_Left);
        control(3, Qt::Key_Right);
        control(1, Qt::Key_Up);
        control(1, Qt::Key_Down);
        control(3, Qt::Key_Home);
        control(2, Qt::Key_End);
        control(3, Qt::Key_Left, Qt::ShiftModifier);
        control(1, Qt::Key_Right, Qt::ShiftModifier);
        control(1, Qt::Key_Home, Qt::ShiftModifier);
        control(4, Qt::Key_A, Qt::ControlModifier);
        control(3, Qt::Key_Z, Qt::ControlModifier);
        control(1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        control(1, Qt::Key_Y, Qt::ControlModifier);
        control(2, Qt::Key_X, Qt::ControlModifier);
        control(2, Qt::Key_C, Qt::ControlModifier);
        control(3, Qt::Key_V, Qt::ControlModifier);
        control(1, Qt::Key_Insert, Qt::ShiftModifier);
        control(1, Qt::Key_Down, Qt::AltModifier);
        // The copy buttons' and the decimals' mnemonics.
        control(1, Qt::Key_S, Qt::AltModifier);
        control(1, Qt::Key_E, Qt::AltModifier);
        control(1, Qt::Key_P, Qt::AltModifier);
        return k;
    }();
    return keys;
}

// Texts people paste: the documented examples and their neighbours.
const QString kPasteExamples[] = {
    u"12 abc 34"_s,
    u"1.234,5"_s,
    u"1,234.5"_s,
    u"9999999999999999"_s,
    u"-0,30"_s,
    u"30,126"_s,
    u"1E30"_s,
    u"+"_s,
    u"-"_s,
    u""_s,
    u"0,123456789"_s,
    u"1 000 000"_s,
    u"12\r\n34"_s,
    u"  5  "_s,
    u"\u0661\u0662"_s,
    u"\u22125"_s,
    u"1,5E20"_s,
    u"100"_s,
    u"1\u00A0234,5"_s,
    u"3,31939188"_s,
    // More decimals than a field keeps, and the edge of what the breakdown counts.
    u"0,004999999999"_s,
    u"1,004999999999"_s,
    u"7,12349999999"_s,
    u"-12,3456789012345"_s,
    u"0.1250000001"_s,
    u"10737418235000"_s,
    u"356416989875"_s,
};

// Characters of pasted junk: separators of many locales, letters, line breaks, other scripts,
// a character outside the basic plane.
const QString kJunkCharacters =
    u"0123456789012345678901234567890123456789.,.,.,  \u00A0\u202F'\u2019\u066B\u066C+-+-eEEa"
    u"Zx\r\n\t\u0661\u20AC\u2212\u200F\uFF11\U0001F600"_s;

QString MakePasteText(const TAction& action) {
    std::mt19937_64 random(action.Seed);
    const auto below = [&random](std::size_t n) { return static_cast<qsizetype>(random() % n); };
    switch (action.Paste) {
        case TPasteKind::Example:
            return kPasteExamples[below(std::size(kPasteExamples))];
        case TPasteKind::Number: {
            QString text = below(4) == 0 ? u"-"_s : QString();
            const qsizetype digits = 1 + below(20);
            for (qsizetype i = 0; i < digits; ++i) {
                text += QChar(static_cast<char16_t>(u'0' + below(10)));
                if (below(6) == 0) {
                    text += QStringLiteral(".,\u00A0 ")[below(4)];
                }
            }
            if (below(8) == 0) {
                text += u"E"_s + QString::number(below(40) - 10);
            }
            return text;
        }
        case TPasteKind::Junk:
        case TPasteKind::Huge: {
            const qsizetype length =
                action.Paste == TPasteKind::Junk ? below(41) : 1'000'000 + below(3'000'000);
            QString text(length, Qt::Uninitialized);
            for (QChar& c : text) {
                c = kJunkCharacters[below(static_cast<std::size_t>(kJunkCharacters.size()))];
            }
            return text;
        }
    }
    return QString();
}

const QLocale& SessionLocale(int index) {
    static const std::array<QLocale, 3> locales = {
        QLocale(QLocale::Slovak, QLocale::Slovakia),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
    };
    return locales[static_cast<std::size_t>(index)];
}

// The keys of a retype, as characters; Backspace, Delete, Home and End as their control
// characters. Short amounts heavy in signs and separators, or a few digits given a sign in
// front afterwards and then partly deleted, which reaches texts such as "+" that only
// deleting leaves behind.
QString RetypedKeys(std::mt19937_64& random) {
    const auto below = [&random](int n) { return static_cast<int>(random() % std::uint64_t(n)); };
    const auto pick = [&](const QString& from) {
        return from[below(static_cast<int>(from.size()))];
    };
    QString keys;
    if (below(2) == 0) {
        const QString typed = u"0123456789+-+-,.,. E\b\x01\x04\x7F"_s;
        for (int i = below(6); i >= 0; --i) {
            keys += pick(typed);
        }
        return keys;
    }
    for (int i = below(3); i >= 0; --i) {
        keys += pick(u"0123456789,"_s);
    }
    keys += u'\x01';
    keys += pick(u"+-"_s);
    keys += u'\x04';
    for (int i = below(4); i >= 0; --i) {
        keys += u'\b';
    }
    return keys;
}

// A screen reader's action by number: the press on a decimals item (0 to 2), on a copy button
// (3, 4), then adding and taking away one piece of each picture in turn.
constexpr int kAccessibleTargets = 5 + 2 * (TPl::kSkCount + TPl::kEurCount);

std::vector<TAction> GenerateSession(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    const auto below = [&random](int n) { return static_cast<int>(random() % std::uint64_t(n)); };
    // Each session leans its own way (swarm testing): every weight is scaled by a factor
    // between 1/4 and 4, so that some sessions delete much, others paste or move much, and
    // rarer states get reached.
    std::uniform_real_distribution<double> lean(-2.0, 2.0);
    const auto leaning = [&](std::vector<double> weights) {
        for (double& weight : weights) {
            weight *= std::exp2(lean(random));
        }
        return std::discrete_distribution<int>(weights.begin(), weights.end());
    };
    std::vector<double> keyWeights;
    for (const TKeyChoice& key : KeyChoices()) {
        keyWeights.push_back(key.Weight);
    }
    auto pickKey = leaning(keyWeights);
    // Key, retype, paste, field click, button click, radio click, panel click, locale change,
    // language change, picture click, screen reader's action, and a run of undo or redo keys.
    auto pickKind = leaning({700, 60, 80, 90, 25, 40, 40, 25, 15, 60, 30, 20});
    constexpr int kUndoRun = 11;
    std::discrete_distribution<int> pickPaste({30, 35, 34, 1});

    std::vector<TAction> actions(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        TAction& action = actions[i];
        const int kind = pickKind(random);
        if (kind == kUndoRun) {
            // Several picture clicks undone or redone in a row, one key each.
            const bool redo = below(3) == 0;
            for (int n = 1 + below(6); n > 0 && i < actions.size(); --n, ++i) {
                actions[i].Kind = TActionKind::Key;
                actions[i].Key = redo && below(2) == 0 ? Qt::Key_Y : Qt::Key_Z;
                actions[i].Modifiers = redo && actions[i].Key == Qt::Key_Z
                                           ? Qt::ControlModifier | Qt::ShiftModifier
                                           : Qt::ControlModifier;
            }
            --i;
            continue;
        }
        action.Kind = static_cast<TActionKind>(kind);
        switch (action.Kind) {
            case TActionKind::Key: {
                const TKeyChoice& key = KeyChoices()[static_cast<std::size_t>(pickKey(random))];
                action.Key = key.Key;
                action.Modifiers = key.Modifiers;
                action.Text = key.Text;
                break;
            }
            case TActionKind::Retype:
                action.Text = RetypedKeys(random);
                break;
            case TActionKind::Paste:
                action.Paste = static_cast<TPasteKind>(pickPaste(random));
                action.Seed = random();
                break;
            case TActionKind::ClickField:
                action.Target = below(2);
                action.At = QPoint(below(148), below(31));
                break;
            case TActionKind::ClickButton:
                action.Target = below(2);
                break;
            case TActionKind::ClickRadio:
                action.Target = below(3);
                break;
            case TActionKind::ClickPanel:
                action.At = QPoint(below(840), below(558));
                break;
            case TActionKind::Locale:
                action.Target = below(3);
                break;
            case TActionKind::Language:
                break;
            case TActionKind::ClickPicture:
                action.Target = below(TPl::kSkCount + TPl::kEurCount);
                action.Modifiers = below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                break;
            case TActionKind::Accessible:
                action.Target = below(kAccessibleTargets);
                break;
        }
    }
    return actions;
}

std::string Describe(const TAction& action) {
    const auto shown = [](const QString& text) {
        QString escaped;
        for (const QChar c : text) {
            escaped += c.unicode() >= 0x20 && c.unicode() < 0x7F
                           ? QString(c)
                           : u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        }
        return ('"' + escaped + '"').toStdString();
    };
    const auto at = [](QPoint p) {
        return " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
    };
    switch (action.Kind) {
        case TActionKind::Key:
            if (!action.Text.isEmpty()) {
                return "type " + shown(action.Text);
            }
            return "key " + QKeySequence(QKeyCombination(action.Modifiers, action.Key))
                                .toString()
                                .toStdString();
        case TActionKind::Retype:
            return "retype " + shown(action.Text);
        case TActionKind::Paste: {
            const QString text = MakePasteText(action);
            return "paste " + shown(text.left(40)) +
                   (text.size() > 40 ? "... (" + std::to_string(text.size()) + " characters)" : "");
        }
        case TActionKind::ClickField:
            return std::string("click ") + (action.Target == 0 ? "ESk" : "EEur") + at(action.At);
        case TActionKind::ClickButton:
            return std::string("click ") + (action.Target == 0 ? "BSk" : "BEur");
        case TActionKind::ClickRadio:
            return "click RG item " + std::to_string(action.Target);
        case TActionKind::ClickPanel:
            return "click the window" + at(action.At);
        case TActionKind::Locale:
            return "locale " + SessionLocale(action.Target).name().toStdString();
        case TActionKind::Language:
            return "language change";
        case TActionKind::ClickPicture:
            return std::string(action.Modifiers & Qt::ShiftModifier ? "shift+" : "") +
                   "click picture " + std::to_string(action.Target);
        case TActionKind::Accessible:
            return "screen reader's action " + std::to_string(action.Target);
    }
    return {};
}

std::string Describe(const std::vector<TAction>& actions) {
    std::string list;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        list += "  " + std::to_string(i + 1) + ". " + Describe(actions[i]) + "\n";
    }
    return list;
}

// What the sessions went through, to show that they reach the states worth checking.
struct TTally {
    std::size_t Actions = 0;
    std::size_t Changes = 0;
    std::size_t Beeps = 0;
    std::size_t RangeErrors = 0;
    std::size_t NotANumberErrors = 0;
    std::size_t EditedNonNumbers = 0;
    std::size_t ExponentForms = 0;
    std::size_t BreakdownsAfterError = 0;
    std::size_t WithCalculatorOpen = 0;
    std::size_t ClicksUndoneOrRedone = 0;
};

struct TFailure {
    std::size_t Action = 0;  // index of the action after which the invariant broke
    std::string Invariant;
    std::string Detail;
};

// What the last change handler saw: the direction of its conversion and the values and locale
// its breakdown display used, and the error that ended it, if one did.
struct TLastUpdate {
    bool FromEur = false;
    Extended Source = 0;
    Extended Sk = 0;
    Extended Eur = 0;
    QLocale Locale;
    QString Error;
};

// What a picture click changes and undoing it brings back: the fields' texts, the focus and
// the focused field's selection, and the breakdown as shown and named; with what the change
// handler last saw then.
struct TClickState {
    QString Sk;
    QString Eur;
    const QWidget* Focus = nullptr;
    int SelectionStart = 0;
    int SelectionLength = 0;
    QStringList Breakdown;
    TLastUpdate Last;
    bool Stale = false;

    // The breakdown is only compared where it showed what the fields held; with exact false
    // only the amounts the texts read as, and the focus.
    std::string Difference(const TClickState& expected, bool exact = true) const {
        std::string difference;
        const auto differs = [&difference](const char* what, const QString& got,
                                           const QString& wanted) {
            if (got != wanted) {
                difference += std::string(difference.empty() ? "" : "; ") + what + " \"" +
                              got.toStdString() + "\", expected \"" + wanted.toStdString() + "\"";
            }
        };
        if (exact) {
            differs("ESk", Sk, expected.Sk);
            differs("EEur", Eur, expected.Eur);
        } else {
            const TSeparators separators = LocaleSeparators(QLocale());
            const auto amount = [&separators](const QString& text) {
                const std::optional<Extended> value =
                    ReadNumber(ToU16(text), separators, TTextOrigin::Field);
                return value ? ToQString(
                                   FormatNumber(*value, EditPattern(kFieldDecimals), separators))
                             : u"no number"_s;
            };
            differs("ESk's amount", amount(Sk), amount(expected.Sk));
            differs("EEur's amount", amount(Eur), amount(expected.Eur));
        }
        const auto name = [](const QWidget* w) {
            return w ? w->objectName() + u" "_s + QString::fromLatin1(w->metaObject()->className())
                     : u"nothing"_s;
        };
        differs("focus", name(Focus), name(expected.Focus));
        if (!exact) {
            return difference;
        }
        differs("selection",
                QString::number(SelectionStart) + u'+' + QString::number(SelectionLength),
                QString::number(expected.SelectionStart) + u'+' +
                    QString::number(expected.SelectionLength));
        if (!expected.Stale && expected.Last.Error.isEmpty()) {
            differs("breakdown", Breakdown.join(u", "_s), expected.Breakdown.join(u", "_s));
        }
        return difference;
    }
};

struct TClickStep {
    TClickState Before;
    TClickState After;
    // A click made while the pop-up calculator was open: closing it first wrote the field (its
    // result, selected), so what the click started from was never seen here. Undoing it is
    // held to the amounts and the focus only.
    bool BeforeSeen = true;
};

class RandomSessionTest : public WindowTest {
protected:
    void SetUp() override {
        m_previousOpener = TPl::SetUrlOpener([](const QUrl&) { return true; });
        WindowTest::SetUp();
    }

    void TearDown() override {
        WindowTest::TearDown();
        TPl::SetUrlOpener(m_previousOpener);
        QGuiApplication::clipboard()->clear();
    }

    // Runs actions on a new window; the first broken invariant, if any.
    std::optional<TFailure> Play(const std::vector<TAction>& actions, const std::string& context) {
        NewWindow();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            m_watchdog.Start(context + ", action " + std::to_string(i + 1) + ": " +
                             Describe(actions[i]));
            std::optional<TFailure> failure = PerformAndCheck(actions[i]);
            m_watchdog.Stop();
            if (failure) {
                failure->Action = i;
                return failure;
            }
        }
        return std::nullopt;
    }

    // The shortest list of actions found that still breaks the same invariant: delta debugging,
    // within a budget of replays.
    std::vector<TAction> Shorten(std::vector<TAction> actions, const std::string& invariant) {
        return ::Shorten<TAction>(
            std::move(actions), 400, [&](const std::vector<TAction>& candidate) {
                const std::optional<TFailure> failure = Play(candidate, "shortening");
                return failure && failure->Invariant == invariant;
            });
    }

    // One seeded session; a failure is reported with the seed and the shortest action list.
    void RunSession(std::uint64_t seed, int count) {
        const std::vector<TAction> actions = GenerateSession(seed, count);
        const std::string context = "seed " + std::to_string(seed);
        m_tallying = true;
        const std::optional<TFailure> failure = Play(actions, context);
        m_tallying = false;
        if (!failure) {
            return;
        }
        const std::vector<TAction> failing(actions.begin(),
                                           actions.begin() + long(failure->Action + 1));
        const std::vector<TAction> shortest = Shorten(failing, failure->Invariant);
        const std::optional<TFailure> replayed = Play(shortest, context + ", shortest");
        ADD_FAILURE() << "Invariant broken: " << failure->Invariant << "\n  " << failure->Detail
                      << "\nSeed " << seed << ", after action " << failure->Action + 1 << " of "
                      << actions.size() << ". Shortest action list found (" << shortest.size()
                      << " actions):\n"
                      << Describe(shortest)
                      << (replayed ? "which gives: " + replayed->Detail : std::string("(flaky)"));
    }

    TTally m_tally;

private:
    void NewWindow() {
        window.reset();
        QLocale::setDefault(SessionLocale(0));
        QGuiApplication::clipboard()->clear();
        reports.clear();
        InstallWindowAccessibility();
        window = std::make_unique<TPl>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        m_last = TLastUpdate{};
        m_last.Locale = QLocale();
        m_stale = false;
        m_depth = 0;
        m_clicksDone.clear();
        m_clicksUndone.clear();
        Instrument(window->ESk);
        Instrument(window->EEur);
    }

    // Watches the change handler of field without changing what it does.
    void Instrument(TAmountEdit* field) {
        field->OnChange = [this, handler = field->OnChange](TAmountEdit* sender) {
            ++m_changes;
            m_stale = false;
            // The field the user edited raises the outermost change; the nested one comes from
            // writing the other field.
            if (m_depth == 0) {
                m_last.FromEur = sender == window->EEur;
                m_last.Source = Read(sender);
            }
            ++m_depth;
            m_last.Locale = QLocale();
            m_last.Error.clear();
            const auto finish = [this] {
                --m_depth;
                m_last.Sk = Read(window->ESk);
                m_last.Eur = Read(window->EEur);
            };
            try {
                handler(sender);
            } catch (const std::exception& error) {
                m_last.Error = QString::fromStdString(error.what());
                finish();
                throw;
            }
            finish();
        };
    }

    static TSeparators Separators() { return LocaleSeparators(QLocale()); }

    // A field's value as reading it gives, without touching the field.
    static Extended Read(const TAmountEdit* field) {
        return ReadNumber(ToU16(field->text()), Separators(), field->TextOrigin())
            .value_or(Extended(0));
    }

    static bool CalculatorOpen(const TPl* w) {
        return QApplication::activePopupWidget() != nullptr || w->ESk->isReadOnly() ||
               w->EEur->isReadOnly();
    }

    QWindow* KeyWindow() const {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus ? focus : window->windowHandle();
    }

    void ClickAt(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers,
                          widget->mapTo(window.get(), at));
    }

    TImage* Picture(int index) const {
        return index < TPl::kSkCount
                   ? window->SkPictures[static_cast<std::size_t>(index)]
                   : window->EurPictures[static_cast<std::size_t>(index - TPl::kSkCount)];
    }

    void AccessibleAction(int target) {
        if (target < 3) {
            QAccessibleInterface* group = QAccessible::queryAccessibleInterface(window->RG);
            group->child(target)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            return;
        }
        if (target < 5) {
            QAccessible::queryAccessibleInterface(target == 3 ? window->BSk : window->BEur)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
        const int picture = (target - 5) / 2;
        QAccessible::queryAccessibleInterface(Picture(picture))
            ->actionInterface()
            ->doAction((target - 5) % 2 == 0 ? QAccessibleActionInterface::increaseAction()
                                             : QAccessibleActionInterface::decreaseAction());
    }

    // A character as its key; Backspace, Delete, Home and End as their control characters.
    void TypeKey(QChar c) {
        switch (c.unicode()) {
            case u'\b':
                QTest::keyClick(KeyWindow(), Qt::Key_Backspace);
                return;
            case 0x7F:
                QTest::keyClick(KeyWindow(), Qt::Key_Delete);
                return;
            case 0x01:
                QTest::keyClick(KeyWindow(), Qt::Key_Home);
                return;
            case 0x04:
                QTest::keyClick(KeyWindow(), Qt::Key_End);
                return;
            default:
                break;
        }
        const bool ascii = c.unicode() > 0x20 && c.unicode() < 0x7F;
        const auto key = ascii ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Click, KeyWindow(), key, QString(c), {});
    }

    void Perform(const TAction& action) {
        switch (action.Kind) {
            case TActionKind::Key:
                if (action.Text.isEmpty()) {
                    QTest::keyClick(KeyWindow(), action.Key, action.Modifiers);
                } else {
                    QTest::sendKeyEvent(QTest::Click, KeyWindow(), action.Key, action.Text,
                                        action.Modifiers);
                }
                break;
            case TActionKind::Retype:
                QTest::keyClick(KeyWindow(), Qt::Key_A, Qt::ControlModifier);
                for (const QChar c : action.Text) {
                    TypeKey(c);
                }
                break;
            case TActionKind::Paste:
                QGuiApplication::clipboard()->setText(m_pasteText);
                QTest::keyClick(KeyWindow(), Qt::Key_V, Qt::ControlModifier);
                break;
            case TActionKind::ClickField:
                ClickAt(action.Target == 0 ? window->ESk : window->EEur, action.At);
                break;
            case TActionKind::ClickButton: {
                TSpeedButton* button = action.Target == 0 ? window->BSk : window->BEur;
                ClickAt(button, button->rect().center());
                break;
            }
            case TActionKind::ClickRadio:
                ClickAt(window->RG, window->RG->ItemRect(action.Target).center());
                break;
            case TActionKind::ClickPanel:
                ClickAt(window->EPanel1, action.At);
                break;
            case TActionKind::ClickPicture: {
                TImage* picture = Picture(action.Target);
                ClickAt(picture, picture->rect().center(), action.Modifiers);
                break;
            }
            case TActionKind::Accessible:
                AccessibleAction(action.Target);
                break;
            case TActionKind::Locale:
            case TActionKind::Language: {
                // What the desktop does when the user changes the regional settings or the
                // language: one event to every widget.
                const bool locale = action.Kind == TActionKind::Locale;
                if (locale) {
                    QLocale::setDefault(SessionLocale(action.Target));
                    // The texts kept for undoing clicks carry the old separators.
                    m_clicksDone.clear();
                    m_clicksUndone.clear();
                }
                const qsizetype reportsBefore = reports.size();
                QList<QWidget*> widgets = window->findChildren<QWidget*>();
                widgets.prepend(window.get());
                for (QWidget* widget : widgets) {
                    QEvent change(locale ? QEvent::LocaleChange : QEvent::LanguageChange);
                    QCoreApplication::sendEvent(widget, &change);
                }
                // The window shows the breakdown again in the new locale, without a change.
                if (!m_stale) {
                    m_last.Locale = QLocale();
                    m_last.Sk = Read(window->ESk);
                    m_last.Eur = Read(window->EEur);
                    m_last.Error = reports.size() > reportsBefore ? reports.last() : QString();
                }
                break;
            }
        }
        QCoreApplication::processEvents();
    }

    std::optional<TFailure> PerformAndCheck(const TAction& action) {
        if (action.Kind == TActionKind::Paste) {
            m_pasteText = MakePasteText(action);  // made before the clock starts
        }
        const qsizetype reportsBefore = reports.size();
        const int changesBefore = m_changes;
        const int beepsBefore = beeps;
        const bool calculatorBefore = CalculatorOpen(window.get());
        const int itemBefore = window->RG->ItemIndex();
        // A count may not take an amount that breaks down beyond what breaks down.
        const bool counts = action.Kind == TActionKind::ClickPicture ||
                            (action.Kind == TActionKind::Accessible && action.Target >= 5);
        const bool brokeDown =
            counts && !m_stale && BreaksDown(Read(window->ESk), Read(window->EEur));
        const bool settingsChange =
            action.Kind == TActionKind::Locale || action.Kind == TActionKind::Language;
        const TSeparators separatorsBefore = Separators();
        const QWidget* focusBefore = QApplication::focusWidget();
        std::vector<TEditing> editing;
        for (const TAmountEdit* field : {window->ESk, window->EEur}) {
            if (settingsChange && field->IsEditing()) {
                editing.push_back({field, field->text(), field->cursorPosition(),
                                   field->selectionStart(), field->selectionLength(),
                                   field->TextOrigin()});
            }
        }
        const bool undoes = action.Kind == TActionKind::Key && IsUndoOrRedo(action);
        // Whether an undo or redo key goes on to the window: no field keeps it.
        const auto* focusField = qobject_cast<const TAmountEdit*>(focusBefore);
        const bool toWindow =
            undoes && (focusField == nullptr ||
                       !(action.Key == Qt::Key_Z && action.Modifiers == Qt::ControlModifier
                             ? focusField->KeepsUndoKey()
                             : focusField->KeepsRedoKey()));
        // A click on the window may land on a picture too.
        const bool mayCount = counts || action.Kind == TActionKind::ClickPanel;
        std::optional<TClickState> before;
        if (mayCount || undoes) {
            before = ClickState();
        }
        const std::int64_t started = ThreadMilliseconds();
        Perform(action);
        const std::int64_t elapsed = ThreadMilliseconds() - started;
        m_pasteText.clear();
        if (before) {
            if (auto failure = FollowClickHistory(action, *before, m_changes != changesBefore,
                                                  calculatorBefore, toWindow)) {
                return failure;
            }
        }
        // With the pop-up calculator open or just closed, a text may change without a change
        // event; the other field and the pictures catch up at the next change.
        if ((calculatorBefore || CalculatorOpen(window.get())) && m_changes == changesBefore) {
            m_stale = true;
        }
        if (m_tallying) {
            Tally(reportsBefore, changesBefore, beepsBefore);
        }
        if (elapsed > kHangMilliseconds) {
            return TFailure{0, "no action takes longer than 2 s",
                            "it took " + std::to_string(elapsed) + " ms"};
        }
        if (settingsChange && reports.size() > reportsBefore + 1) {
            return TFailure{0, "a change of locale or language reports one error at most",
                            std::to_string(reports.size() - reportsBefore) + " reports"};
        }
        // A timer of its own (the copy note's, say) may move the focus while the events of the
        // change are processed; an edit that lost the focus has ended, and is not the change's.
        for (const TEditing& held : editing) {
            if (QApplication::focusWidget() != focusBefore) {
                break;
            }
            if (auto failure = CheckKeptWhileEditing(held, separatorsBefore)) {
                return failure;
            }
        }
        for (qsizetype i = reportsBefore; i < reports.size(); ++i) {
            const bool refusedLeaving = reports[i].endsWith(u"floating point value."_s);
            if (refusedLeaving && window->RG->ItemIndex() != itemBefore) {
                return TFailure{0, "a refused leaving lets nothing choose the decimals",
                                Describe(action)};
            }
            if (brokeDown && !refusedLeaving) {
                return TFailure{0, "counting pieces never takes an amount out of range",
                                Describe(action) + ": " + reports[i].toStdString()};
            }
        }
        return CheckInvariants(reportsBefore);
    }

    static bool IsUndoOrRedo(const TAction& action) {
        const QKeyCombination key(action.Modifiers, action.Key);
        return key == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
               key == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
               key == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    }

    TClickState ClickState() const {
        TClickState state;
        state.Sk = window->ESk->text();
        state.Eur = window->EEur->text();
        state.Focus = window->focusWidget();
        if (const auto* field = qobject_cast<const TAmountEdit*>(state.Focus)) {
            state.SelectionStart =
                field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
            state.SelectionLength = static_cast<int>(field->selectedText().size());
        }
        const auto side = [&state](const auto& pictures, const auto& overlays, const auto& labels) {
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                state.Breakdown << pictures[i]->accessibleName() +
                                       (overlays[i]->isHidden() ? u""_s : u" covered"_s) +
                                       (labels[i]->isHidden() ? u""_s : u' ' + labels[i]->text());
            }
        };
        side(window->SkPictures, window->SkOverlays, window->SkLabels);
        side(window->EurPictures, window->EurOverlays, window->EurLabels);
        state.Breakdown << window->l0->text();
        state.Last = m_last;
        state.Stale = m_stale;
        return state;
    }

    // Mirrors the window's history of picture clicks: a click that changed an amount is one
    // step; an undo or redo key that changed an amount without a change event (the field's own
    // undo raises one) went to the window, and must land exactly on the state before the last
    // click done, or after the last one undone. The window may forget its history where the
    // amounts moved on; the mirror keeps the older steps, which the window then never reaches.
    // Whether now holds start's amounts, or one of them and, in the other field, what the
    // change handler writes for it: a field that rewrote its text (a cancelled pop-up
    // calculator) is converted again, which changes no amount the user gave.
    bool HoldsAmountsOf(const TClickState& now, const TClickState& start) const {
        const TSeparators separators = Separators();
        const auto read = [&separators](const QString& text) {
            return ReadNumber(ToU16(text), separators, TTextOrigin::Field);
        };
        const auto written = [&](const std::optional<Extended>& source, bool fromEur) {
            if (!source) {
                return std::optional<Extended>();
            }
            try {
                const Extended converted =
                    fromEur ? SkFromEur(*source, kSkPerEur) : EurFromSk(*source, kSkPerEur);
                return read(
                    ToQString(FormatNumber(converted, EditPattern(kFieldDecimals), separators)));
            } catch (const TMathError&) {
                return std::optional<Extended>();
            }
        };
        const std::optional<Extended> sk = read(now.Sk);
        const std::optional<Extended> eur = read(now.Eur);
        const bool skHeld = sk == read(start.Sk);
        const bool eurHeld = eur == read(start.Eur);
        return (skHeld && eurHeld) || (skHeld && eur && eur == written(sk, false)) ||
               (eurHeld && sk && sk == written(eur, true));
    }

    // An undo or redo key that changed nothing: the window had no click to go through, or its
    // amounts had moved on and it forgot the clicks that way (and only those). Where the mirror's
    // click still starts from what is shown, the window must not have lost it.
    std::optional<TFailure> FollowIdleUndoOrRedo(const TAction& action, const TClickState& now) {
        const bool undo = action.Key == Qt::Key_Z && action.Modifiers == Qt::ControlModifier;
        std::vector<TClickStep>& from = undo ? m_clicksDone : m_clicksUndone;
        if (from.empty()) {
            return std::nullopt;
        }
        const bool known = undo || from.back().BeforeSeen;
        if (known && HoldsAmountsOf(now, undo ? from.back().After : from.back().Before)) {
            return TFailure{0, "undo and redo keep the clicks that start from what is shown",
                            Describe(action) + " did nothing, with a click to " +
                                (undo ? "undo" : "redo") + " from Sk \"" + now.Sk.toStdString() +
                                "\", EUR \"" + now.Eur.toStdString() + "\""};
        }
        from.clear();
        return std::nullopt;
    }

    std::optional<TFailure> FollowClickHistory(const TAction& action, const TClickState& before,
                                               bool changeEvents, bool calculatorBefore,
                                               bool toWindow) {
        const TSeparators separators = Separators();
        const auto amounts = [&separators](const TClickState& state) {
            return std::pair(ReadNumber(ToU16(state.Sk), separators, TTextOrigin::Field),
                             ReadNumber(ToU16(state.Eur), separators, TTextOrigin::Field));
        };
        TClickState after = ClickState();
        if (amounts(after) == amounts(before)) {
            if (toWindow && !changeEvents && !calculatorBefore) {
                return FollowIdleUndoOrRedo(action, after);
            }
            return std::nullopt;
        }
        if (action.Kind != TActionKind::Key) {
            // Counted without a change event: a Shift+click that took the click just made back.
            if (!changeEvents) {
                if (m_clicksDone.empty()) {
                    return TFailure{0, "a click counts through the change handler",
                                    Describe(action) + " changed an amount silently"};
                }
                const TClickState& expected = m_clicksDone.back().Before;
                const std::string difference =
                    after.Difference(expected, m_clicksDone.back().BeforeSeen);
                if (!difference.empty()) {
                    return TFailure{0, "a Shift+click takes the click just made back exactly",
                                    Describe(action) + ": " + difference};
                }
                m_last = after.Last = expected.Last;
                m_stale = after.Stale = expected.Stale;
            }
            m_clicksDone.push_back({std::move(before), std::move(after), !calculatorBefore});
            m_clicksUndone.clear();
            return std::nullopt;
        }
        if (changeEvents) {
            return std::nullopt;
        }
        const bool undo = action.Key == Qt::Key_Z && action.Modifiers == Qt::ControlModifier;
        std::vector<TClickStep>& from = undo ? m_clicksDone : m_clicksUndone;
        std::vector<TClickStep>& to = undo ? m_clicksUndone : m_clicksDone;
        if (from.empty()) {
            return TFailure{0, "undo and redo go only through picture clicks",
                            Describe(action) + " changed an amount with nothing to " +
                                (undo ? "undo" : "redo")};
        }
        const TClickState& expected = undo ? from.back().Before : from.back().After;
        const std::string difference = after.Difference(expected, !undo || from.back().BeforeSeen);
        if (!difference.empty()) {
            return TFailure{0, "undoing and redoing picture clicks brings back the exact state",
                            Describe(action) + ": " + difference};
        }
        m_last = expected.Last;
        m_stale = expected.Stale;
        m_tally.ClicksUndoneOrRedone += m_tallying ? 1 : 0;
        to.push_back(std::move(from.back()));
        from.pop_back();
        return std::nullopt;
    }

    // What a field being edited held before a change of locale or language.
    struct TEditing {
        const TAmountEdit* Field;
        QString Text;
        int Caret;
        int SelectionStart;
        int SelectionLength;
        TTextOrigin Origin;
    };

    // The change keeps what the user is typing: the same characters but for the separators,
    // which follow the locale, so the same amount (or still none), and the caret and the
    // selection where they were.
    static std::optional<TFailure> CheckKeptWhileEditing(const TEditing& before,
                                                         TSeparators separatorsBefore) {
        const TAmountEdit* field = before.Field;
        const TSeparators separators = Separators();
        const QString text = field->text();
        const std::string detail = field->objectName().toStdString() + " held \"" +
                                   before.Text.toStdString() + "\", now \"" + text.toStdString() +
                                   "\"";
        bool same = text.size() == before.Text.size();
        for (qsizetype i = 0; same && i < text.size(); ++i) {
            const QChar was = before.Text[i];
            same = was == separatorsBefore.Decimal     ? text[i] == separators.Decimal
                   : was == separatorsBefore.Thousands ? text[i] == separators.Thousands
                                                       : text[i] == was;
        }
        const std::optional<Extended> held =
            ReadNumber(ToU16(before.Text), separatorsBefore, before.Origin);
        const std::optional<Extended> holds =
            ReadNumber(ToU16(text), separators, field->TextOrigin());
        if (!same || held.has_value() != holds.has_value() || (held && *held != *holds)) {
            return TFailure{0, "a change of locale or language keeps the text being typed", detail};
        }
        if (field->cursorPosition() != before.Caret ||
            field->selectionStart() != before.SelectionStart ||
            field->selectionLength() != before.SelectionLength) {
            return TFailure{0, "a change of locale or language keeps the caret and selection",
                            detail + ", caret " + std::to_string(before.Caret) + " -> " +
                                std::to_string(field->cursorPosition()) + ", selection " +
                                std::to_string(before.SelectionStart) + "+" +
                                std::to_string(before.SelectionLength) + " -> " +
                                std::to_string(field->selectionStart()) + "+" +
                                std::to_string(field->selectionLength())};
        }
        return std::nullopt;
    }

    static bool BreaksDown(Extended sk, Extended eur) {
        TTables tables = FaceValueTables();
        try {
            Breakdown(sk, tables.Sk);
            BreakDownPaidEur(eur, tables.Eur);
            return true;
        } catch (const TMathError&) {
            return false;
        }
    }

    void Tally(qsizetype reportsBefore, int changesBefore, int beepsBefore) {
        ++m_tally.Actions;
        m_tally.Changes += static_cast<std::size_t>(m_changes - changesBefore);
        m_tally.Beeps += static_cast<std::size_t>(beeps - beepsBefore);
        for (qsizetype i = reportsBefore; i < reports.size(); ++i) {
            ++(reports[i].endsWith(u"floating point value."_s) ? m_tally.NotANumberErrors
                                                               : m_tally.RangeErrors);
        }
        for (const TAmountEdit* field : {window->ESk, window->EEur}) {
            const std::optional<Extended> value =
                ReadNumber(ToU16(field->text()), Separators(), field->TextOrigin());
            m_tally.EditedNonNumbers += field->IsEditing() && !value ? 1 : 0;
            m_tally.ExponentForms += field->text().contains(u'E', Qt::CaseInsensitive) ? 1 : 0;
        }
        m_tally.BreakdownsAfterError += m_last.Error.isEmpty() ? 0 : 1;
        m_tally.WithCalculatorOpen += CalculatorOpen(window.get()) ? 1 : 0;
    }

    std::optional<TFailure> CheckInvariants(qsizetype reportsBefore) const {
        if (auto failure = CheckReports(reportsBefore)) {
            return failure;
        }
        for (const TAmountEdit* field : {window->ESk, window->EEur}) {
            if (auto failure = CheckFieldText(field)) {
                return failure;
            }
        }
        if (auto failure = CheckDisplayFormats()) {
            return failure;
        }
        for (const TAmountEdit* field : {window->ESk, window->EEur}) {
            if (auto failure = CheckShownAmount(field)) {
                return failure;
            }
        }
        if (m_stale) {
            return std::nullopt;
        }
        if (auto failure = CheckAgreement()) {
            return failure;
        }
        return CheckBreakdown();
    }

    // Only the errors of an amount outside the Currency range (or of an overflow) and of
    // leaving a field that holds no number reach the user.
    std::optional<TFailure> CheckReports(qsizetype reportsBefore) const {
        static const QRegularExpression notANumber(
            u"\\A'.*' is not a valid floating point value\\.\\z"_s,
            QRegularExpression::DotMatchesEverythingOption);
        for (qsizetype i = reportsBefore; i < reports.size(); ++i) {
            const QString& message = reports[i];
            if (message != u"Invalid floating point operation." &&
                message != u"Floating point overflow." && !notANumber.match(message).hasMatch()) {
                return TFailure{0, "only the documented errors are reported",
                                "reported: " + message.toStdString()};
            }
        }
        return std::nullopt;
    }

    std::optional<TFailure> CheckFieldText(const TAmountEdit* field) const {
        const TSeparators separators = Separators();
        const QString text = field->text();
        const std::string detail = field->objectName().toStdString() + " holds \"" +
                                   text.toStdString() + "\"" +
                                   (field->IsEditing() ? " (editing)" : "");
        if (text.size() > kLongestFieldText) {
            return TFailure{0, "a field's text stays within its length", detail};
        }
        if (!CalculatorOpen(window.get()) && field->IsEditing() != field->hasFocus()) {
            return TFailure{0, "a field is editing exactly while it has the focus", detail};
        }
        const TTextOrigin origin = field->TextOrigin();
        const std::optional<Extended> value = ReadNumber(ToU16(text), separators, origin);
        // Only the field's own text of a value from 10^18 on keeps an "E".
        const bool exponentForm = origin == TTextOrigin::Field && value &&
                                  value->Abs() >= Dec("1e18") &&
                                  text.contains(u'E', Qt::CaseInsensitive);
        if (field->IsEditing()) {
            // Typing, deleting, cutting, undoing and pasting leave a regrouped text of digits,
            // signs and separators; deleting can leave one that is no number, like "+".
            if (ToQString(RegroupText(ToU16(text), 0, true, separators, origin).Text) != text) {
                return TFailure{0, "an edited text is always regrouped", detail};
            }
            for (const QChar c : text) {
                const bool allowed = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
                                     c == separators.Decimal || c == separators.Thousands ||
                                     (exponentForm && (c == u'E' || c == u'e'));
                if (!allowed) {
                    return TFailure{0, "an edited text has only digits, signs and separators",
                                    detail};
                }
            }
            return std::nullopt;
        }
        // Outside editing the text is the field's value written with the edit pattern.
        if (field == window->EEur && text.isEmpty()) {
            return std::nullopt;
        }
        if (!value || ToQString(FormatNumber(*value, EditPattern(TAmountEdit::kDecimalPlaces),
                                             separators)) != text) {
            return TFailure{0, "outside editing a field shows its value in the edit pattern",
                            detail};
        }
        return std::nullopt;
    }

    // What a field shows, and what a screen reader hears of it, is the amount its text holds:
    // the focus coming and going changes no amount.
    std::optional<TFailure> CheckShownAmount(const TAmountEdit* field) const {
        const TSeparators separators = Separators();
        const std::string name = field->objectName().toStdString();
        const QString value = QAccessible::queryAccessibleInterface(const_cast<TAmountEdit*>(field))
                                  ->text(QAccessible::Value);
        if (CalculatorOpen(window.get()) && field->IsEditing()) {
            return std::nullopt;
        }
        const QString shown = field->IsEditing() ? field->text() : field->DisplayText();
        if (value != shown) {
            return TFailure{0, "a screen reader reads what a field shows",
                            name + " reads \"" + value.toStdString() + "\", shows \"" +
                                shown.toStdString() + "\""};
        }
        if (field->IsEditing()) {
            return std::nullopt;
        }
        const QString held =
            ToQString(FormatNumber(Read(field), ToU16(field->DisplayFormat()), separators));
        if (field->DisplayText() != held) {
            return TFailure{0, "a field shows the amount its text holds",
                            name + " shows \"" + field->DisplayText().toStdString() +
                                "\", its text \"" + field->text().toStdString() + "\" holds \"" +
                                held.toStdString() + "\""};
        }
        // Each field tells a screen reader the other amount, or for a moment the copy.
        const TAmountEdit* other = field == window->ESk ? window->EEur : window->ESk;
        const QString description = other->accessibleDescription();
        const QString expected =
            field->DisplayText() + (field == window->ESk ? u" Sk"_s : u" EUR"_s);
        if (description != expected && !description.startsWith(u"Skopírované: "_s)) {
            return TFailure{0, "the other field describes what a field shows",
                            other->objectName().toStdString() + " says \"" +
                                description.toStdString() + "\", expected \"" +
                                expected.toStdString() + "\""};
        }
        return std::nullopt;
    }

    std::optional<TFailure> CheckDisplayFormats() const {
        static const QString formats[] = {u",0.00"_s, u",0.000"_s, u",0.0000"_s};
        const int item = window->RG->ItemIndex();
        const bool follows = item >= 0 && item < 3 &&
                             window->ESk->DisplayFormat() == formats[item] &&
                             window->EEur->DisplayFormat() == formats[item];
        if (!follows) {
            return TFailure{0, "both display formats follow the radio group",
                            "item " + std::to_string(item) + ", formats " +
                                window->ESk->DisplayFormat().toStdString() + " and " +
                                window->EEur->DisplayFormat().toStdString()};
        }
        return std::nullopt;
    }

    // The field converted into holds the conversion of the value the last change handler read,
    // and the source still holds that value (or, once left, its rounding to 8 decimals).
    std::optional<TFailure> CheckAgreement() const {
        if (m_last.Error == u"Floating point overflow") {
            return std::nullopt;
        }
        const TSeparators separators = Separators();
        const TAmountEdit* source = m_last.FromEur ? window->EEur : window->ESk;
        const TAmountEdit* target = m_last.FromEur ? window->ESk : window->EEur;
        const std::string detail = "from " + source->objectName().toStdString() + " \"" +
                                   source->text().toStdString() + "\" to " +
                                   target->objectName().toStdString() + " \"" +
                                   target->text().toStdString() + "\"";
        const std::u16string editPattern = EditPattern(kFieldDecimals);
        const Extended now = Read(source);
        const std::optional<Extended> rounded = ReadNumber(
            FormatNumber(m_last.Source, editPattern, separators), separators, TTextOrigin::Field);
        if (now != m_last.Source && (!rounded || now != *rounded)) {
            return TFailure{0, "the source field still holds the value that was converted", detail};
        }
        if (target->IsEditing()) {
            return std::nullopt;
        }
        const Extended converted = m_last.FromEur ? SkFromEur(m_last.Source, kSkPerEur)
                                                  : EurFromSk(m_last.Source, kSkPerEur);
        const QString expected = target == window->EEur && converted == 0
                                     ? QString()
                                     : ToQString(FormatNumber(converted, editPattern, separators));
        if (target->text() != expected) {
            return TFailure{0, "the two values agree through the rate",
                            detail + ", expected \"" + expected.toStdString() + "\""};
        }
        return std::nullopt;
    }

    // The overlays, count labels, remainder line and pictures' names show what the breakdown
    // rules give for the amounts the fields held at the last update, unless an error ended it.
    // The model below restates those rules in plain integers and Qt's texts, so that it shares
    // none of the window's composition of them.
    std::optional<TFailure> CheckBreakdown() const {
        if (!m_last.Error.isEmpty()) {
            return std::nullopt;
        }
        const QLocale& locale = m_last.Locale;
        const std::string values = "Sk " + window->ESk->text().toStdString() + ", EUR " +
                                   window->EEur->text().toStdString();
        const std::optional<TModelSide<kSkDenominationCount>> sk =
            ModelBreakdown(m_last.Sk, kSkFaceValues);
        // The coins make up the amount as it is paid, in whole cents.
        const std::optional<TModelSide<kEurDenominationCount>> eur =
            ModelBreakdown(RoundToCents(m_last.Eur), kEurFaceValues);
        if (!sk || !eur) {
            return TFailure{0, "an update that raised no error had values that break down", values};
        }
        const QString remainder = ModelRemainderLine(sk->Rest, locale);
        if (window->l0->text() != remainder) {
            return TFailure{0, "the remainder line shows the Sk remainder",
                            values + ": \"" + window->l0->text().toStdString() + "\", expected \"" +
                                remainder.toStdString() + "\""};
        }
        const bool allInColour = m_last.Sk == 0;
        const QString countWords = QCoreApplication::translate("TBreakdownText", "%1: %2x");
        const QString notNeededWords = QCoreApplication::translate("TBreakdownText", "%1: netreba");
        const auto checkSide = [&](const auto& model, const auto& faces, const auto& overlays,
                                   const auto& labels,
                                   const QString& unit) -> std::optional<TFailure> {
            for (std::size_t i = 0; i < faces.size(); ++i) {
                const std::int32_t count = model.Counts[i];
                const std::string where = values + ", " + overlays[i]->objectName().toStdString() +
                                          ", count " + std::to_string(count);
                if (overlays[i]->isHidden() != (allInColour || count != 0)) {
                    return TFailure{0, "an overlay covers exactly a denomination not needed",
                                    where};
                }
                // What a screen reader hears of the picture says the same.
                const QString face = ModelFace(faces[i], locale) + u' ' + unit;
                const QString pieces = QString::number(std::abs(std::int64_t{count}));
                const QString said = count != 0    ? countWords.arg(face, pieces)
                                     : allInColour ? face
                                                   : notNeededWords.arg(face);
                const QString heard = Pictures(overlays)[i]->accessibleName();
                if (heard != said) {
                    return TFailure{0, "a picture's name says how often it is needed",
                                    where + ", named \"" + heard.toStdString() + "\", expected \"" +
                                        said.toStdString() + "\""};
                }
                const bool shown = !labels[i]->isHidden();
                if (shown != (count > 1) || (shown && labels[i]->text() != pieces + u'x')) {
                    return TFailure{0, "a count label shows exactly a count above 1",
                                    where + ", label \"" + labels[i]->text().toStdString() + "\"" +
                                        (shown ? " shown" : " hidden")};
                }
            }
            return std::nullopt;
        };
        if (auto failure = checkSide(*sk, kSkFaceValues, window->SkOverlays, window->SkLabels,
                                     QStringLiteral("Sk"))) {
            return failure;
        }
        return checkSide(*eur, kEurFaceValues, window->EurOverlays, window->EurLabels,
                         QStringLiteral("EUR"));
    }

    // One side of the model: the counts of the greedy rule and what is left, in raw units.
    template <std::size_t N>
    struct TModelSide {
        std::array<std::int32_t, N> Counts{};
        std::int64_t Rest = 0;
    };

    // The greedy rule on whole raw units of 0.0001: as many of each face as fit, truncated
    // toward zero, the count kept to its low 32 bits as the table keeps it. nullopt where the
    // amount or what is left leaves the 64-bit range (the window reports an error then).
    template <std::size_t N>
    static std::optional<TModelSide<N>> ModelBreakdown(Extended amount,
                                                       const std::array<std::int64_t, N>& faces) {
        // The amount x 10 000, rounded ties to even, as an integer: the core's own type rounds
        // as the x87 unit, which its own tests hold against MPFR.
        const Extended scaled = amount * 10000;
        if (!(scaled >= Dec("-9223372036854775808") && scaled < Dec("9223372036854775807.5"))) {
            return std::nullopt;
        }
        TModelSide<N> side;
        __int128 rest = RoundToInt64(scaled);
        for (std::size_t i = 0; i < N; ++i) {
            const __int128 whole = rest / faces[i];
            side.Counts[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(
                static_cast<std::uint64_t>(static_cast<std::int64_t>(whole))));
            rest -= static_cast<__int128>(side.Counts[i]) * faces[i];
            if (rest > INT64_MAX || rest < INT64_MIN) {
                return std::nullopt;
            }
        }
        side.Rest = static_cast<std::int64_t>(rest);
        return side;
    }

    // The remainder line: "+" then the rest in hundredths (ties to even), "-" only on what does
    // not round to zero, grouped as the locale groups, " Sk"; empty for no rest.
    static QString ModelRemainderLine(std::int64_t rest, const QLocale& locale) {
        if (rest == 0) {
            return QString();
        }
        const TSeparators separators = LocaleSeparators(locale);
        const __int128 magnitude = rest < 0 ? -static_cast<__int128>(rest) : rest;
        __int128 hundredths = magnitude / 100;
        const __int128 dropped = magnitude % 100;
        hundredths += dropped > 50 || (dropped == 50 && hundredths % 2 == 1) ? 1 : 0;
        const auto units = static_cast<std::uint64_t>(hundredths / 100);
        const auto cents = static_cast<int>(hundredths % 100);
        QString text = QString::number(units);
        for (qsizetype at = text.size() - 3; at > 0; at -= 3) {
            text.insert(at, QChar(separators.Thousands));
        }
        text += QChar(separators.Decimal) + QStringLiteral("%1").arg(cents, 2, 10, QChar(u'0'));
        return QStringLiteral("+") +
               (rest < 0 && hundredths != 0 ? QStringLiteral("-") : QString()) + text +
               QStringLiteral(" Sk");
    }

    // A face value as its picture names it: whole units grouped ("5 000"), a coin below one
    // unit with its cents ("0,50").
    static QString ModelFace(std::int64_t raw, const QLocale& locale) {
        const TSeparators separators = LocaleSeparators(locale);
        QString text = QString::number(raw / 10000);
        for (qsizetype at = text.size() - 3; at > 0; at -= 3) {
            text.insert(at, QChar(separators.Thousands));
        }
        if (raw % 10000 != 0) {
            text += QChar(separators.Decimal) +
                    QStringLiteral("%1").arg(raw % 10000 / 100, 2, 10, QChar(u'0'));
        }
        return text;
    }

    // The pictures under overlays.
    template <std::size_t N>
    const std::array<TImage*, N>& Pictures(const std::array<TImage*, N>& overlays) const {
        if constexpr (N == TPl::kSkCount) {
            Q_UNUSED(overlays);
            return window->SkPictures;
        } else {
            return window->EurPictures;
        }
    }

    TPl::TUrlOpener m_previousOpener;
    TWatchdog m_watchdog{kWatchdogLimit};
    TLastUpdate m_last;
    bool m_stale = false;
    bool m_tallying = false;
    int m_changes = 0;
    int m_depth = 0;  // of nested change handlers
    QString m_pasteText;
    std::vector<TClickStep> m_clicksDone;
    std::vector<TClickStep> m_clicksUndone;
};

// Several seeds, so that a failure names a short session; 20 000 actions in all.
TEST_F(RandomSessionTest, NothingTypedPastedOrClickedBreaksTheWindow) {
    constexpr std::uint64_t kSeeds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    constexpr int kActionsPerSeed = 1000;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RunSession(seed, kActionsPerSeed);
    }
    const TTally& t = m_tally;
    std::printf(
        "Random sessions: %zu actions over %zu seeds; %zu change events, %zu beeps, %zu range "
        "errors, %zu refused leavings, %zu edited texts that are no number, %zu exponent forms, "
        "%zu breakdowns left by an error, %zu with the pop-up calculator open, %zu picture clicks "
        "undone or redone\n",
        t.Actions, std::size(kSeeds), t.Changes, t.Beeps, t.RangeErrors, t.NotANumberErrors,
        t.EditedNonNumbers, t.ExponentForms, t.BreakdownsAfterError, t.WithCalculatorOpen,
        t.ClicksUndoneOrRedone);
}

}  // namespace
