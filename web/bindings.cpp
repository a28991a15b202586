// The module's face to the page's script: the layout, the words' sources and the page's events
// in, plain JavaScript objects out.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "core/layout.h"
#include "text/calculator_buttons.h"
#include "text/language.h"
#include "text/window_words.h"
#include "varnel_version.h"
#include "web/page.h"

using emscripten::val;

namespace {

// Works in two steps: the lead byte gives the length of the sequence and the top bits of the code
// point, the following bytes add six bits each, then the code point is written as one or two
// UTF-16 units. The input is expected to be well-formed UTF-8, since no malformed sequence is
// reported. An empty text gives an empty string.
std::u16string Utf16(std::string_view utf8) {
    std::u16string text;
    // The header has no increment: i moves by the length of the sequence just decoded, so it
    // stands on a lead byte at each turn.
    for (std::size_t i = 0; i < utf8.size();) {
        // The cast matters where char is signed: a byte such as 0xE2 would be negative and would
        // fail every comparison below.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        char32_t code = byte;
        std::size_t length = 1;
        // The tests run from the largest bound down, because a byte of 0xF0 or more also passes
        // the two later ones. The euro sign is E2 82 AC: 0xE2 gives length 3 and code 2, then 0x82
        // makes it 0x82 and 0xAC makes it 0x20AC.
        if (byte >= 0xF0) {
            code = byte & 0x07u;
            length = 4;
        } else if (byte >= 0xE0) {
            code = byte & 0x0Fu;
            length = 3;
        } else if (byte >= 0xC0) {
            code = byte & 0x1Fu;
            length = 2;
        }
        // The second condition keeps a sequence cut short by the end of the text from being read
        // past it.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        i += length;
        // Code points above the 16-bit range need a surrogate pair. For U+1F600 the rest is
        // 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (code >> 10));
            text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
    }
    return text;
}

// Goes through UTF-16 because embind turns a std::u16string into a JavaScript string unit for
// unit.
val Text(std::string_view utf8) {
    return val(Utf16(utf8));
}

// The member names are the script's contract. Layout() also passes boxes of zero width and height,
// where only the position counts.
val Box(const TBox& box) {
    val out = val::object();
    out.set("left", box.Left);
    out.set("top", box.Top);
    out.set("width", box.Width);
    out.set("height", box.Height);
    return out;
}

val Font(const TFontLook& font) {
    val out = val::object();
    out.set("pixelSize", font.PixelSize);
    out.set("bold", font.Bold);
    out.set("colour", font.Colour);
    return out;
}

// What kind of element stands for a component.
const char* KindOf(std::string_view name) {
    // The kinds are found by exact name, so renaming a component in the layout table without
    // changing it here silently turns it into a label.
    if (name == "EPanel1" || name == "Panel1") {
        return "panel";
    }
    if (name == "ESk" || name == "EEur") {
        return "field";
    }
    if (name == "Shape1" || name == "Shape2") {
        return "shape";
    }
    if (name == "BSk" || name == "BEur") {
        return "button";
    }
    if (name == "RG") {
        return "radio";
    }
    if (name == "Image1" || name == "Image2" || name == "Image3") {
        return "picture";
    }
    if (name == "LL") {
        return "link";
    }
    // The clipboard's edit: the page reaches the clipboard without one.
    if (name == "EClip") {
        return "hidden";
    }
    // Reached by any name not listed above, so a new component that is not a label needs its own
    // test before this line.
    return "label";
}

// Gathers the fixed geometry into one object: components, pictures, paint order and the client
// size. None of it depends on the state of a page, so the script needs it only once.
val Layout() {
    val out = val::object();
    val components = val::array();
    // Index of the next free element in the array being filled. It is set back to 0 before each
    // new array.
    int n = 0;
    for (const TComponentPlace& place : kComponentPlaces) {
        val component = val::object();
        component.set("name", Text(place.Name));
        component.set("kind", val(KindOf(place.Name)));
        // The panel is sent as a number: 0 for Tiles, 1 for any other panel.
        component.set("panel", place.Panel == TPanelId::Tiles ? 0 : 1);
        component.set("box", Box(place.Box));
        component.set("font", Font(place.Font));
        components.set(n++, component);
    }
    out.set("components", components);
    val pictures = val::array();
    n = 0;
    // Appends the rows of one currency to pictures. The counter n is captured by reference and
    // runs on from one call to the next, while index starts again at 0 for each side, so side and
    // index together are what TPageBinding::Picture expects back.
    const auto add = [&](const auto& rows, int side, const TFontLook& font, const char* prefix) {
        int index = 0;
        for (const TDenominationRow& row : rows) {
            val picture = val::object();
            picture.set("side", side);
            picture.set("index", index);
            picture.set("picture", Text(row.Picture));
            picture.set("overlay", Text(row.Overlay));
            // The label's name counts from 1 while index counts from 0: index 0 on side 0 gives
            // "l1", on side 1 "le1".
            picture.set("label", Text(std::string(prefix) + std::to_string(index + 1)));
            picture.set("note", row.Kind == TPieceKind::Note);
            // Only the position is known here, so width and height are sent as 0.
            picture.set("at", Box({row.PictureAt.Left, row.PictureAt.Top, 0, 0}));
            picture.set("labelAt", Box(row.LabelAt));
            picture.set("font", Font(font));
            pictures.set(n++, picture);
            ++index;
        }
    };
    // Sk must come before EUR. TWebPage::View() fills its pictures in the same order, and the
    // script matches the two lists by position; swapping the calls would put the counts on the
    // wrong pictures.
    add(kSkRows, 0, kSkCountFont, "l");
    add(kEurRows, 1, kEurCountFont, "le");
    out.set("pictures", pictures);
    val order = val::array();
    n = 0;
    for (std::string_view name : kPaintOrder) {
        order.set(n++, Text(name));
    }
    out.set("paintOrder", order);
    out.set("clientWidth", kClientWidth);
    out.set("clientHeight", kClientHeight);
    out.set("panelHeight", PlaceOf("EPanel1").Box.Height);
    return out;
}

// Pairs a source text with the context it is looked up under. The text goes out untranslated.
val Word(const char* context, const char* source) {
    val word = val::object();
    word.set("context", val(context));
    word.set("source", Text(source));
    return word;
}

// The words' sources by name; the script translates them with the catalogue.
val Words() {
    val out = val::object();
    // Shortens the entries that share the context "TPl"; entries with another context are set
    // directly further down.
    const auto tpl = [&](const char* name, const char* source) {
        out.set(name, Word("TPl", source));
    };
    tpl("kRateCaption", kRateCaption);
    tpl("kCopyHint", kCopyHint);
    tpl("kDecimalsCaption", kDecimalsCaption);
    tpl("kPictureClickHint", kPictureClickHint);
    tpl("kRemainderHint", kRemainderHint);
    tpl("kSkCoinsNote", kSkCoinsNote);
    tpl("kSkPiecesName", kSkPiecesName);
    tpl("kEurPiecesName", kEurPiecesName);
    tpl("kSkFieldName", kSkFieldName);
    tpl("kEurFieldName", kEurFieldName);
    tpl("kSkCopyName", kSkCopyName);
    tpl("kEurCopyName", kEurCopyName);
    tpl("kLogoName", kLogoName);
    tpl("kKeyboardName", kKeyboardName);
    tpl("kCopiedName", kCopiedName);
    tpl("kCopiedDescription", kCopiedDescription);
    tpl("kSkCopyKey", kSkCopyKey);
    tpl("kEurCopyKey", kEurCopyKey);
    tpl("kDecimalsKey", kDecimalsKey);
    tpl("kLinkKey", kLinkKey);
    int n = 0;
    for (const TProductWords& product : kProducts) {
        // The keys are kProduct0, kProduct1 and so on, in the order of the table. Products()
        // builds the same keys by the same count, so both loops must walk kProducts alike. The
        // temporary string behind c_str() lives until the call has ended.
        tpl(("kProduct" + std::to_string(n++)).c_str(), product.Description);
    }
    out.set("kCopiedNote", Word("TCopyNote", kCopiedNote));
    out.set("kPictureCount", Word("TBreakdownText", kPictureCount));
    out.set("kPictureNotNeeded", Word("TBreakdownText", kPictureNotNeeded));
    out.set("kNoPieces", Word("TBreakdownText", kNoPieces));
    out.set("kRemainderSummary", Word("TBreakdownText", kRemainderSummary));
    // Only the first of the arithmetic error texts is sent, because TWebPage reports each
    // TMathError it catches with the same out-of-range words.
    out.set("kOutOfRange", Word("Error", kMathErrorWords[0]));
    out.set("kNotAnAmount", Word("Error", kNotAnAmount));
    n = 0;
    // Numbered from 0 in the order of the table: kCalculatorError0, kCalculatorError1 and so on.
    for (const char* words : kCalculatorErrorWords) {
        out.set("kCalculatorError" + std::to_string(n++), Word("TCalculator", words));
    }
    return out;
}

val Products() {
    val out = val::array();
    int n = 0;
    for (const TProductWords& product : kProducts) {
        val entry = val::object();
        entry.set("nameLabel", val(product.NameLabel));
        entry.set("name", Text(product.Name));
        entry.set("descriptionLabel", val(product.DescriptionLabel));
        // Names the entry of Words() that holds this product's description. Here n is still the
        // index of the current product; it moves on only when the entry is stored.
        entry.set("key", val("kProduct" + std::to_string(n)));
        out.set(n++, entry);
    }
    return out;
}

val CalculatorButtons() {
    val out = val::array();
    int n = 0;
    for (const TCalculatorButton& button : kCalculatorButtons) {
        val entry = val::object();
        entry.set("label", Text(button.Label));
        // A button without a calculator key gets -1. The script sends the id back through
        // CalculatorButton(), where TWebPage takes any negative number as accepting the result.
        entry.set("id", button.Key ? static_cast<int>(*button.Key) : -1);
        // Lets the script find the button whose caption must come from PointLabel(). An empty key
        // compares unequal to Point, so no separate test is needed.
        entry.set("point", button.Key == TCalculatorKey::Point);
        entry.set("row", button.Row);
        entry.set("column", button.Column);
        entry.set("rowSpan", button.RowSpan);
        entry.set("columnSpan", button.ColumnSpan);
        // Context and source travel in one string with the character 4 between them, the form
        // gettext uses for a key with a context. A button without a hint gives an empty string.
        entry.set("hint",
                  button.Hint ? Text(std::string("TCalculatorPopup\x04") + button.Hint) : val(""));
        out.set(n++, entry);
    }
    return out;
}

// Takes the languages as one string, one a line, so that no vector type has to be registered with
// embind.
std::u16string ChooseLanguageOf(const std::u16string& languages) {
    std::vector<std::u16string> list;
    std::size_t from = 0;
    // The comparison is <= so that the part after the last line break is taken too. For "sk\nen"
    // (length 5) the parts are 0 to 2 and 3 to 5, then from becomes 6 and the loop ends. An empty
    // string gives one empty entry, not an empty list.
    while (from <= languages.size()) {
        // On the last line find() returns npos, which the minimum turns into the end of the
        // string.
        const std::size_t to = std::min(languages.find(u'\n', from), languages.size());
        list.push_back(languages.substr(from, to - from));
        from = to + 1;
    }
    return ChooseLanguage(list);
}

// The window's title: the program's name and version, 29 spaces, the rate and a closing space. The
// first part is joined at compile time, so VARNEL_VERSION has to be a string literal.
std::u16string Caption(const std::u16string& rate) {
    return Utf16("Varnel " VARNEL_VERSION " (freeware)") + std::u16string(29, u' ') + rate + u' ';
}

std::u16string WebAddress() {
    return Utf16(VARNEL_WEB_ADDRESS);
}

std::u16string AuthorLine() {
    return Utf16(kAuthorLine);
}

TSeparators SeparatorsFromPage(const std::u16string& decimal, const std::u16string& group) {
    return SeparatorsOf(decimal, group);
}

// What the page shows for each of amounts (one a line) typed into the field of side, with
// decimals shown and the separators given: for comparing the page with the command line in
// bulk. An amount out of range gives an entry with "error" set.
val ComposeAmounts(int side, const std::u16string& amounts, int decimals,
                   const std::u16string& decimal, const std::u16string& group) {
    const TSeparators separators = SeparatorsOf(decimal, group);
    const TSide from = side == 0 ? TSide::Sk : TSide::Eur;
    val out = val::array();
    int n = 0;
    std::size_t start = 0;
    // Splits as ChooseLanguageOf does, so empty lines count: the result has exactly one entry a
    // line and can be compared with the input by position.
    while (start <= amounts.size()) {
        const std::size_t end = std::min(amounts.find(u'\n', start), amounts.size());
        const std::u16string text = amounts.substr(start, end - start);
        // Moved on before the conversion, so an amount that fails cannot hold up the loop.
        start = end + 1;
        val entry = val::object();
        try {
            // A text for which ReadNumber yields no value is converted as 0 and is not marked as
            // an error. The value then passes through AsFieldHoldsIt, so what is converted is the
            // amount as the field would keep it and not the one typed.
            const Extended typed = ReadNumber(text, separators).value_or(Extended());
            const TConversion conversion =
                Compose(from, AsFieldHoldsIt(typed, separators), decimals, separators);
            entry.set("skText", conversion.SkText);
            entry.set("eurText", conversion.EurText);
            entry.set("remainder", conversion.Remainder);
            val sk = val::array();
            for (std::size_t i = 0; i < conversion.SkCounts.size(); ++i) {
                sk.set(static_cast<int>(i), conversion.SkCounts[i]);
            }
            val eur = val::array();
            for (std::size_t i = 0; i < conversion.EurCounts.size(); ++i) {
                eur.set(static_cast<int>(i), conversion.EurCounts[i]);
            }
            entry.set("skCounts", sk);
            entry.set("eurCounts", eur);
            entry.set("allInColour", conversion.AllInColour);
            entry.set("error", false);
        } catch (const TMathError&) {
            // The calls that can fail all come before the first set(), so a failed entry holds
            // "error" and nothing else.
            entry.set("error", true);
        }
        out.set(n++, entry);
    }
    return out;
}

// The page's window, each event answered with what the page shows.
class TPageBinding {
public:
    // The words start out empty. Texts built from them stay without wording until SetWords has
    // run, so the script should call it before it shows the first view.
    TPageBinding(const std::u16string& decimal, const std::u16string& group)
        : m_page(SeparatorsFromPage(decimal, group), {}) {}

    // Ten strings in a fixed order, which the compiler cannot check against the script. The last
    // three must stay in this order, because TWebPage::View() picks the calculator's message by
    // number. No view is returned; the script asks for one with View().
    void SetWords(const std::u16string& count, const std::u16string& notNeeded,
                  const std::u16string& noPieces, const std::u16string& remainder,
                  const std::u16string& copied, const std::u16string& outOfRange,
                  const std::u16string& notAnAmount, const std::u16string& divisionByZero,
                  const std::u16string& invalidInput, const std::u16string& overflow) {
        m_page.SetWords({{count, notNeeded},
                         {noPieces, remainder},
                         copied,
                         outOfRange,
                         notAnAmount,
                         {divisionByZero, invalidInput, overflow}});
    }

    // Returns a view because new separators change the texts of the fields and the breakdown as
    // well.
    val SetSeparators(const std::u16string& decimal, const std::u16string& group) {
        m_page.SetSeparators(SeparatorsFromPage(decimal, group));
        return View();
    }

    // The calculator's point button shows the decimal separator.
    std::u16string PointLabel() const { return std::u16string(1, m_page.Separators().Decimal); }

    // The pattern for the events below: pass the event to the page, then return its whole state,
    // so the script redraws from one result and keeps no state of its own. Methods that must
    // return something else leave it to the script to call View().
    val Focus(int side, bool byMouse) {
        m_page.Focus(side, byMouse);
        return View();
    }
    val Blur(int side) {
        m_page.Blur(side);
        return View();
    }
    val Click(int side, int, int) {
        m_page.Click(side);
        return View();
    }
    // A question only: it starts no event, so the beep and the copied text of the last event stay.
    bool ClickSelectsAll(int side) const { return m_page.ClickSelectsAll(side); }
    // Records the browser's selection without starting an event or returning a view, so it can be
    // called as often as the selection moves.
    void Select(int side, int start, int end) { m_page.Select(side, start, end); }
    val Type(int side, const std::u16string& text, int start, int end) {
        m_page.Type(side, text, start, end);
        return View();
    }
    val Delete(int side, int kind, int start, int end) {
        m_page.Delete(side, kind, start, end);
        return View();
    }
    val Paste(int side, const std::u16string& text, int start, int end) {
        m_page.Paste(side, text, start, end);
        return View();
    }
    // The result tells whether the page has dealt with the key, so that the script can suppress
    // the browser's own action. What the key changed has to be fetched with View() afterwards.
    bool Key(int side, const std::u16string& key, bool shift, bool control, bool alt, int start,
             int end) {
        return m_page.Key(side, key, shift, control, alt, start, end);
    }
    bool WindowKey(const std::u16string& key, bool shift, bool control) {
        return m_page.WindowKey(key, shift, control);
    }
    val Picture(int side, int index, bool takeAway) {
        m_page.Picture(side, index, takeAway);
        return View();
    }
    val Undo() {
        m_page.Undo();
        return View();
    }
    val Redo() {
        m_page.Redo();
        return View();
    }
    // A number outside 2 to 4 is ignored by the page; the view then shows the old setting.
    val Decimals(int decimals) {
        m_page.SetDecimals(decimals);
        return View();
    }
    val CopyButton(int side) {
        m_page.CopyButton(side);
        return View();
    }
    // Returns the text itself, which a copy handler needs at once. The page remembers it too, so
    // the next View() reports what was copied.
    std::u16string CopyText(int side, int start, int end) {
        return m_page.CopyText(side, start, end);
    }
    val ToggleCalculator() {
        m_page.ToggleCalculator();
        return View();
    }
    val CloseCalculator() {
        m_page.CloseCalculator();
        return View();
    }
    // Expects an id from CalculatorButtons(): a key's number, or a negative one to accept the
    // result.
    val CalculatorButton(int key) {
        m_page.CalculatorButton(key);
        return View();
    }
    val Dismiss() {
        m_page.Dismiss();
        return View();
    }

    // Turns the page's state into plain objects, so the script holds no reference into the
    // module's memory. Beep and copied text are not cleared by reading them; they last until the
    // next event starts, which is why View() can follow Key() or CopyText() and still report them.
    val View() {
        const TWebView view = m_page.View();
        val out = val::object();
        val fields = val::array();
        // Index 0 is the Sk field and 1 the EUR field, the same numbers the events take as side.
        for (int i = 0; i < 2; ++i) {
            const TWebFieldView& field = view.Fields[static_cast<std::size_t>(i)];
            val entry = val::object();
            entry.set("text", field.Text);
            entry.set("selectionStart", field.SelectionStart);
            entry.set("selectionEnd", field.SelectionEnd);
            entry.set("calculating", field.Calculating);
            entry.set("description", field.Description);
            fields.set(i, entry);
        }
        out.set("fields", fields);
        // 0 or 1 for a field, -1 when neither has the focus.
        out.set("focus", view.Focus);
        out.set("beep", view.Beep);
        val pictures = val::array();
        int n = 0;
        // In the order of Layout()'s pictures, which name their elements.
        for (const TWebPictureView& picture : view.Pictures) {
            val entry = val::object();
            entry.set("greyed", picture.Greyed);
            entry.set("count", picture.Count);
            entry.set("name", picture.Name);
            pictures.set(n++, entry);
        }
        out.set("pictures", pictures);
        out.set("remainder", view.Remainder);
        val summaries = val::array();
        summaries.set(0, view.Summaries[0]);
        summaries.set(1, view.Summaries[1]);
        out.set("summaries", summaries);
        out.set("decimals", view.Decimals);
        out.set("copied", view.Copied);
        out.set("copiedSide", view.CopiedSide);
        out.set("copiedName", view.CopiedName);
        val calculator = val::object();
        calculator.set("open", view.CalculatorOpen);
        // Meaningful only while "open" is true; otherwise it is 0, which is also the number of the
        // Sk field.
        calculator.set("side", view.CalculatorSide);
        calculator.set("display", view.CalculatorDisplay);
        out.set("calculator", calculator);
        out.set("error", view.Error);
        return out;
    }

private:
    TWebPage m_page;
};

}  // namespace

// The quoted names are what the script calls, and some differ from the C++ ones: ChooseLanguage
// stands for ChooseLanguageOf and TPage for TPageBinding. A C++ method may be renamed freely as
// long as its string stays.
EMSCRIPTEN_BINDINGS(varnel) {
    emscripten::function("Layout", &Layout);
    emscripten::function("Words", &Words);
    emscripten::function("Products", &Products);
    emscripten::function("CalculatorButtons", &CalculatorButtons);
    emscripten::function("ChooseLanguage", &ChooseLanguageOf);
    emscripten::function("Caption", &Caption);
    emscripten::function("WebAddress", &WebAddress);
    emscripten::function("AuthorLine", &AuthorLine);
    emscripten::function("ComposeAmounts", &ComposeAmounts);
    // The script creates the object and owns it: embind frees it only through its own lower-case
    // delete(). The "Delete" registered below is the editing event and has nothing to do with
    // that.
    emscripten::class_<TPageBinding>("TPage")
        .constructor<const std::u16string&, const std::u16string&>()
        .function("SetWords", &TPageBinding::SetWords)
        .function("PointLabel", &TPageBinding::PointLabel)
        .function("SetSeparators", &TPageBinding::SetSeparators)
        .function("Focus", &TPageBinding::Focus)
        .function("Blur", &TPageBinding::Blur)
        .function("Click", &TPageBinding::Click)
        .function("ClickSelectsAll", &TPageBinding::ClickSelectsAll)
        .function("Select", &TPageBinding::Select)
        .function("Type", &TPageBinding::Type)
        .function("Delete", &TPageBinding::Delete)
        .function("Paste", &TPageBinding::Paste)
        .function("Key", &TPageBinding::Key)
        .function("WindowKey", &TPageBinding::WindowKey)
        .function("Picture", &TPageBinding::Picture)
        .function("Undo", &TPageBinding::Undo)
        .function("Redo", &TPageBinding::Redo)
        .function("Decimals", &TPageBinding::Decimals)
        .function("CopyButton", &TPageBinding::CopyButton)
        .function("CopyText", &TPageBinding::CopyText)
        .function("ToggleCalculator", &TPageBinding::ToggleCalculator)
        .function("CloseCalculator", &TPageBinding::CloseCalculator)
        .function("CalculatorButton", &TPageBinding::CalculatorButton)
        .function("Dismiss", &TPageBinding::Dismiss)
        .function("View", &TPageBinding::View);
}
