// The page's hands: it builds the window's components from the module's layout (layout.js,
// written by the module at build time), carries every event to the module (TPage) and shows
// what the module answers. It decides nothing itself.
"use strict";

(function () {
    const kSides = ["Sk", "Eur"];
    let page = null;
    let module = null;
    let words = {};
    let language = "sk";
    let shown = null;
    let shiftLatched = false;
    let copyNoteTimer = 0;
    let decimalsKey = "";
    const elements = {};

    function Word(key) {
        const word = words[key];
        const translated = kCatalogue[language][word.context + "\u0004" + word.source];
        return translated !== undefined ? translated : word.source;
    }

    function Element(tag, id, className, parent) {
        const element = document.createElement(tag);
        if (id) {
            element.id = id;
            elements[id] = element;
        }
        if (className) {
            element.className = className;
        }
        parent.appendChild(element);
        return element;
    }

    function Place(element, box) {
        element.style.left = box.left + "px";
        element.style.top = box.top + "px";
        if (box.width > 0) {
            element.style.width = box.width + "px";
            element.style.height = box.height + "px";
        }
    }

    function Colour(rgb) {
        return "#" + rgb.toString(16).padStart(6, "0");
    }

    function SetFont(element, font) {
        element.style.fontSize = font.pixelSize + "px";
        element.style.fontWeight = font.bold ? "bold" : "normal";
        element.style.color = Colour(font.colour);
    }

    function PictureImage(name, parent, className) {
        const image = Element("img", name, className, parent);
        image.src = "pictures/" + name + ".png";
        // The browser picks the dense pictures by the screen's pixel ratio.
        if (name !== "Image3") {
            image.srcset = "pictures/" + name + ".png 1x, pictures/2x/" + name + ".png 2x";
        }
        image.alt = "";
        image.draggable = false;
        return image;
    }

    function BuildWindow(layout) {
        const panels = [elements.EPanel1, elements.Panel1];
        for (const place of layout.components) {
            const panel = panels[place.panel];
            let element = null;
            switch (place.kind) {
                case "panel":
                    element = document.getElementById(place.name);
                    elements[place.name] = element;
                    break;
                case "field":
                    element = Element("input", place.name, "field", panel);
                    element.type = "text";
                    // Nothing is typed before the module is there to check it.
                    element.readOnly = true;
                    element.inputMode = "decimal";
                    element.autocomplete = "off";
                    element.spellcheck = false;
                    break;
                case "shape":
                    element = Element("div", place.name, "shape", panel);
                    element.setAttribute("aria-hidden", "true");
                    break;
                case "button": {
                    element = Element("button", place.name, "speed", panel);
                    element.type = "button";
                    const glyph = Element("img", "", "", element);
                    glyph.src = "pictures/copy.bmp";
                    glyph.alt = "";
                    break;
                }
                case "radio":
                    element = Element("fieldset", place.name, "", panel);
                    break;
                case "picture":
                    element = PictureImage(place.name, panel, "");
                    break;
                case "link":
                    element = Element("a", place.name, "", panel);
                    break;
                case "hidden":
                    continue;
                default:
                    element = Element("div", place.name, "label", panel);
            }
            Place(element, place.box);
            SetFont(element, place.font);
        }
        // Each side's pictures in a group, as the window's screen reader finds them.
        const groups = ["SkPieces", "EurPieces"].map((id) => {
            const group = Element("div", id, "pieces", elements.EPanel1);
            group.setAttribute("role", "group");
            return group;
        });
        for (const row of layout.pictures) {
            const picture = PictureImage(row.picture, groups[row.side], "picture");
            Place(picture, row.at);
            picture.setAttribute("role", "img");
            picture.dataset.side = row.side;
            picture.dataset.index = row.index;
            picture.dataset.coin = String(!row.note);
            const overlay = PictureImage(row.overlay, groups[row.side], "overlay hidden");
            Place(overlay, row.at);
            overlay.setAttribute("aria-hidden", "true");
            // Heard with the picture's name, not on its own.
            const label = Element("div", row.label, "label hidden", groups[row.side]);
            label.setAttribute("aria-hidden", "true");
            Place(label, row.labelAt);
            SetFont(label, row.font);
            label.style.textAlign = row.note ? "right" : "left";
        }
        layout.paintOrder.forEach((name, z) => {
            if (elements[name]) {
                elements[name].style.zIndex = z + 1;
            }
        });
        elements.Image3.classList.add("hidden");
        elements.EPanel1.style.backgroundImage = "url(pictures/Image3.png)";
        elements.EPanel1.style.height = layout.panelHeight + "px";
        elements.EPanel1.style.width = layout.clientWidth + "px";
        elements.Pl.style.height = layout.clientHeight + 24 + "px";

        const caption = document.createElement("div");
        caption.id = "Caption";
        elements.Pl.insertBefore(caption, elements.EPanel1);
        elements.Caption = caption;
        elements.EPanel1.style.top = "24px";
        elements.Panel1.style.top = 24 + layout.panelHeight + "px";

        BuildRadioGroup();
        const note = Element("div", "CopyNote", "hidden", elements.EPanel1);
        note.setAttribute("role", "status");
        BuildCalculator();
        BuildTouchBar();
        const box = Element("div", "ErrorBox", "hidden", elements.EPanel1);
        box.setAttribute("role", "alertdialog");
        Element("div", "ErrorText", "", box);
        const ok = Element("button", "ErrorOk", "", box);
        ok.type = "button";
        ok.textContent = "OK";
        ok.addEventListener("click", () => {
            box.classList.add("hidden");
            Show(page.Dismiss());
        });
    }

    function BuildRadioGroup() {
        const group = elements.RG;
        group.setAttribute("role", "radiogroup");
        Element("legend", "RGCaption", "", group);
        for (const decimals of [2, 3, 4]) {
            const label = Element("label", "", "", group);
            const radio = Element("input", "RG" + decimals, "", label);
            radio.type = "radio";
            radio.name = "decimals";
            radio.value = String(decimals);
            // Not a tab stop, as in the window; the arrows move within the group.
            radio.tabIndex = -1;
            label.appendChild(document.createTextNode(String(decimals)));
            radio.addEventListener("change", () => Show(page.Decimals(decimals)));
        }
    }

    function BuildCalculator() {
        const calculator = Element("div", "Calculator", "hidden", elements.EPanel1);
        calculator.setAttribute("role", "dialog");
        Element("div", "CalculatorDisplay", "", calculator);
        for (const key of kCalculatorButtons) {
            const button = Element("button", "", "", calculator);
            button.type = "button";
            button.tabIndex = -1;
            button.textContent = key.label;
            button.dataset.hint = key.hint;
            button.dataset.point = String(key.point);
            button.style.gridRow = key.row + 2 + " / span " + key.rowSpan;
            button.style.gridColumn = key.column + 1 + " / span " + key.columnSpan;
            // The field keeps the focus, as the window's calculator leaves it there.
            button.addEventListener("mousedown", (event) => event.preventDefault());
            button.addEventListener("click", () => Show(page.CalculatorButton(key.id)));
        }
    }

    function BuildTouchBar() {
        const bar = document.createElement("div");
        bar.id = "TouchBar";
        elements.TouchBar = bar;
        elements.frame.after(bar);
        const keys = [
            ["TouchShift", "Shift", () => {
                shiftLatched = !shiftLatched;
                elements.TouchShift.setAttribute("aria-pressed", String(shiftLatched));
            }],
            ["TouchUndo", "Ctrl+Z", () => Show(page.Undo())],
            ["TouchRedo", "Ctrl+Y", () => Show(page.Redo())],
            ["TouchCalculator", "Alt+\u2193", () => Show(page.ToggleCalculator())],
        ];
        for (const [id, text, action] of keys) {
            const button = Element("button", id, "", bar);
            button.type = "button";
            button.textContent = text;
            // A tap here must not take the focus from the field it is meant for.
            button.addEventListener("mousedown", (event) => event.preventDefault());
            button.addEventListener("click", action);
        }
        elements.TouchShift.setAttribute("aria-pressed", "false");
    }

    function ShowWords() {
        document.documentElement.lang = language;
        const caption = module.Caption(Word("kRateCaption"));
        document.title = caption;
        elements.Caption.textContent = caption;
        elements.Label1.textContent = "Sk";
        elements.Label2.textContent = "EUR";
        elements.RGCaption.textContent = " " + Word("kDecimalsCaption") + " ";
        for (const side of kSides) {
            elements["B" + side].title = Word("kCopyHint");
            elements["B" + side].setAttribute("aria-label", Word("k" + side + "CopyName"));
            elements["E" + side].setAttribute("aria-label", Word("k" + side + "FieldName"));
        }
        // What a click does, and for a Sk coin what the bank no longer exchanges.
        for (const picture of elements.EPanel1.querySelectorAll("img.picture")) {
            const coin = picture.dataset.side === "0" && picture.dataset.coin === "true";
            picture.setAttribute("aria-description", Word("kPictureClickHint") +
                                 (coin ? "\n" + Word("kSkCoinsNote") : ""));
        }
        elements.SkPieces.setAttribute("aria-label", Word("kSkPiecesName"));
        elements.EurPieces.setAttribute("aria-label", Word("kEurPiecesName"));
        elements.Image1.alt = Word("kLogoName");
        elements.Image2.alt = Word("kKeyboardName");
        // The window's mnemonics as the browser's access keys (Alt+letter).
        const key = (name) => Word(name).split("+").pop();
        elements.BSk.accessKey = key("kSkCopyKey");
        elements.BEur.accessKey = key("kEurCopyKey");
        decimalsKey = key("kDecimalsKey");
        elements.LL.accessKey = key("kLinkKey");
        elements.Label3.textContent = module.AuthorLine();
        elements.LL.textContent = module.WebAddress();
        elements.LL.href = module.WebAddress();
        elements.LL.target = "_blank";
        elements.LL.rel = "noopener";
        for (const product of module.Products()) {
            elements[product.nameLabel].textContent = product.name;
            elements[product.descriptionLabel].textContent = "- " + Word(product.key);
        }
        elements.CopyNote.textContent = Word("kCopiedNote");
        page.SetWords(Word("kPictureCount"), Word("kPictureNotNeeded"), Word("kNoPieces"),
                      Word("kRemainderSummary"), Word("kCopiedName"),
                      Word("kOutOfRange"), Word("kNotAnAmount"),
                      Word("kCalculatorError0"), Word("kCalculatorError1"),
                      Word("kCalculatorError2"));
        for (const button of elements.Calculator.querySelectorAll("button")) {
            if (button.dataset.point === "true") {
                button.textContent = page.PointLabel();
            }
            if (button.dataset.hint) {
                const [context, source] = button.dataset.hint.split("\u0004");
                const hint = kCatalogue[language][button.dataset.hint] || source;
                button.title = hint;
                button.setAttribute("aria-label", hint);
                void context;
            }
        }
    }

    // Web Audio: a short tone as the desktop's beep.
    let audio = null;
    function Beep() {
        try {
            audio = audio || new AudioContext();
            const tone = audio.createOscillator();
            const gain = audio.createGain();
            tone.frequency.value = 880;
            gain.gain.value = 0.1;
            tone.connect(gain).connect(audio.destination);
            tone.start();
            tone.stop(audio.currentTime + 0.08);
        } catch (error) {
            // No sound where the browser has none; the refusal still shows.
        }
        window.varnelBeeps = (window.varnelBeeps || 0) + 1;
    }

    function SetText(element, text) {
        if (element.textContent !== text) {
            element.textContent = text;
        }
    }

    function SetHidden(element, hidden) {
        element.classList.toggle("hidden", hidden);
    }

    // Each view against the one before: only what changed is written, since every write of
    // an attribute or a text costs the browser its checks even when the value is the same.
    function Show(view) {
        const before = shown;
        shown = view;
        const changed = (get) => before === null || get(before) !== get(view);
        kSides.forEach((side, i) => {
            const field = elements["E" + side];
            const state = view.fields[i];
            if (field.value !== state.text) {
                field.value = state.text;
            }
            if (field.readOnly !== state.calculating) {
                field.readOnly = state.calculating;
                field.classList.toggle("calculating", state.calculating);
            }
            if (changed((v) => v.fields[i].description)) {
                field.setAttribute("aria-description", state.description);
            }
            if (document.activeElement === field && view.focus === i) {
                if (field.selectionStart !== state.selectionStart ||
                    field.selectionEnd !== state.selectionEnd) {
                    field.setSelectionRange(state.selectionStart, state.selectionEnd);
                }
            }
        });
        if (view.error !== "") {
            // The error box holds the focus until it is closed.
        } else if (view.focus >= 0) {
            const field = elements["E" + kSides[view.focus]];
            if (document.activeElement !== field) {
                field.focus();
                field.setSelectionRange(view.fields[view.focus].selectionStart,
                                        view.fields[view.focus].selectionEnd);
            }
        } else if (document.activeElement && document.activeElement.classList.contains("field")) {
            document.activeElement.blur();
        }
        view.pictures.forEach((picture, n) => {
            const names = kLayout.pictures[n];
            if (changed((v) => v.pictures[n].greyed)) {
                SetHidden(elements[names.overlay], !picture.greyed);
            }
            if (changed((v) => v.pictures[n].count)) {
                const label = elements[names.label];
                SetHidden(label, picture.count === "");
                if (picture.count !== "") {
                    label.textContent = picture.count;
                }
            }
            if (changed((v) => v.pictures[n].name)) {
                const image = elements[names.picture];
                image.setAttribute("aria-label", picture.name);
                image.title = picture.name + "\n" + image.getAttribute("aria-description");
            }
        });
        kSides.forEach((side, i) => {
            if (changed((v) => v.summaries[i])) {
                elements[side + "Pieces"].setAttribute("aria-description", view.summaries[i]);
            }
        });
        if (changed((v) => v.remainder)) {
            elements.l0.textContent = view.remainder;
            const meaning = view.remainder === "" ? "" : Word("kRemainderHint");
            elements.l0.title = meaning;
            elements.l0.setAttribute("aria-description", meaning);
        }
        const radio = elements["RG" + view.decimals];
        if (!radio.checked) {
            radio.checked = true;
        }
        if (changed((v) => v.decimals)) {
            // The key reaches the chosen item, as the window's focus does; pressing it
            // changes nothing.
            for (const decimals of [2, 3, 4]) {
                elements["RG" + decimals].accessKey = decimals === view.decimals ? decimalsKey : "";
            }
        }
        ShowCalculator(view.calculator);
        if (view.copied !== "") {
            Copied(view);
        }
        if (view.error !== "" && elements.ErrorBox.classList.contains("hidden")) {
            SetText(elements.ErrorText, view.error);
            SetHidden(elements.ErrorBox, false);
            elements.ErrorOk.focus();
        }
        if (view.beep) {
            Beep();
        }
        document.body.dataset.ready = "true";
    }

    // What the page shows, again: the latest event's beep and copy are not repeated.
    function Refresh() {
        const view = page.View();
        view.beep = false;
        view.copied = "";
        Show(view);
    }

    function ShowCalculator(calculator) {
        const panel = elements.Calculator;
        SetHidden(panel, !calculator.open);
        if (!calculator.open) {
            return;
        }
        SetText(elements.CalculatorDisplay, calculator.display);
        const field = elements["E" + kSides[calculator.side]];
        // Below the field, its right edge on the field's right edge.
        panel.style.left = field.offsetLeft + field.offsetWidth - 137 + "px";
        panel.style.top = field.offsetTop + field.offsetHeight + "px";
        if (field.offsetLeft + field.offsetWidth - 137 < 0) {
            panel.style.left = field.offsetLeft + "px";
        }
    }

    function Copied(view) {
        const side = view.copiedSide;
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(view.copied).catch(() => {});
        }
        const field = elements["E" + kSides[side]];
        const note = elements.CopyNote;
        note.style.left = field.offsetLeft + "px";
        note.style.top = field.offsetTop + field.offsetHeight + 3 + "px";
        SetHidden(note, false);
        note.setAttribute("aria-label", view.copiedName);
        clearTimeout(copyNoteTimer);
        copyNoteTimer = setTimeout(() => SetHidden(note, true), 1000);
        if (view.focus < 0) {
            elements.EPanel1.setAttribute("aria-label", view.copiedName);
        }
    }

    function Selection(field) {
        return [field.selectionStart || 0, field.selectionEnd || 0];
    }

    function WireField(side, i) {
        const field = elements["E" + side];
        // The field takes what is typed through beforeinput, which phones' keyboards send too.
        field.addEventListener("beforeinput", (event) => {
            event.preventDefault();
            const [start, end] = Selection(field);
            const type = event.inputType;
            if (type === "insertText" || type === "insertReplacementText") {
                Show(page.Type(i, event.data || "", start, end));
            } else if (type === "insertFromPaste" || type === "insertFromDrop") {
                const text = event.dataTransfer ? event.dataTransfer.getData("text/plain")
                                                : (event.data || "");
                Show(page.Paste(i, text, start, end));
            } else if (type.startsWith("delete")) {
                const kind = type === "deleteContentForward" ? 1 :
                             type === "deleteByCut" ? 2 : 0;
                Show(page.Delete(i, kind, start, end));
            } else if (type === "historyUndo") {
                Show(page.Undo());
            } else if (type === "historyRedo") {
                Show(page.Redo());
            }
        });
        // An input method's composition cannot be refused while it lasts: what it wrote is
        // taken back and its result typed once it ends.
        let composedFrom = null;
        field.addEventListener("compositionstart", () => {
            composedFrom = Selection(field);
        });
        field.addEventListener("compositionend", (event) => {
            const [start, end] = composedFrom || Selection(field);
            composedFrom = null;
            Refresh();
            Show(page.Type(i, event.data || "", start, end));
        });
        field.addEventListener("input", (event) => {
            if (!event.isComposing && shown && field.value !== shown.fields[i].text) {
                Refresh();
            }
        });
        field.addEventListener("paste", (event) => {
            event.preventDefault();
            const [start, end] = Selection(field);
            Show(page.Paste(i, event.clipboardData.getData("text/plain"), start, end));
        });
        field.addEventListener("cut", (event) => {
            event.preventDefault();
            const [start, end] = Selection(field);
            if (start !== end) {
                event.clipboardData.setData("text/plain", field.value.slice(start, end));
                Show(page.Delete(i, 2, start, end));
            }
        });
        field.addEventListener("copy", (event) => {
            const [start, end] = Selection(field);
            event.preventDefault();
            const text = page.CopyText(i, start, end);
            event.clipboardData.setData("text/plain", text);
            Show(page.View());
        });
        field.addEventListener("keydown", (event) => {
            const [start, end] = Selection(field);
            if (page.Key(i, event.key, event.shiftKey, event.ctrlKey || event.metaKey,
                         event.altKey, start, end)) {
                event.preventDefault();
                Show(page.View());
            }
        });
        field.addEventListener("focus", () => Show(page.Focus(i, pressing)));
        field.addEventListener("blur", (event) => {
            if (event.relatedTarget && event.relatedTarget.classList &&
                event.relatedTarget.classList.contains("field")) {
                return;
            }
            Show(page.Blur(i));
        });
        field.addEventListener("select", () => page.Select(i, ...Selection(field)));
        field.addEventListener("mousedown", (event) => {
            pressing = true;
            // A press into a selection would collapse it after the click has selected the
            // whole text again; when the click selects it all, the press itself does nothing.
            if (document.activeElement === field && page.ClickSelectsAll(i)) {
                event.preventDefault();
            }
        });
        field.addEventListener("click", () => {
            pressing = false;
            Show(page.Click(i, ...Selection(field)));
        });
        field.addEventListener("keyup", () => page.Select(i, ...Selection(field)));
    }
    let pressing = false;

    function WirePictures() {
        for (const image of elements.EPanel1.querySelectorAll("img.picture")) {
            const side = Number(image.dataset.side);
            const index = Number(image.dataset.index);
            image.addEventListener("click", (event) => {
                const takeAway = event.shiftKey || shiftLatched;
                Show(page.Picture(side, index, takeAway));
            });
            // A long press on a touch screen takes one away, as Shift+click does.
            image.addEventListener("contextmenu", (event) => {
                event.preventDefault();
                Show(page.Picture(side, index, true));
            });
            image.addEventListener("mousedown", (event) => event.preventDefault());
        }
    }

    function WireCommands() {
        kSides.forEach((side, i) => {
            const button = elements["B" + side];
            button.addEventListener("mousedown", (event) => event.preventDefault());
            button.addEventListener("click", () => Show(page.CopyButton(i)));
        });
        // Undo and redo of the pictures' clicks when no field has them.
        document.addEventListener("keydown", (event) => {
            if (event.target.classList && event.target.classList.contains("field")) {
                return;
            }
            if (page.WindowKey(event.key, event.shiftKey, event.ctrlKey || event.metaKey)) {
                event.preventDefault();
                Show(page.View());
            }
        });
        document.addEventListener("mousedown", (event) => {
            // The touch bar's keys are keys, not clicks beside the calculator.
            if (shown && shown.calculator.open && !elements.Calculator.contains(event.target) &&
                !elements.TouchBar.contains(event.target)) {
                Show(page.CloseCalculator());
            }
        });
        document.addEventListener("touchstart", () => {
            elements.TouchBar.style.display = "flex";
        }, {once: true, passive: true});
    }

    function FitToScreen() {
        const width = document.documentElement.clientWidth;
        const scale = Math.min(1, width / 844);
        document.documentElement.style.setProperty("--scale", String(scale));
    }

    // The separators of the browser's locale, as the window takes the desktop's.
    function Separators() {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
        const decimal = parts.find((part) => part.type === "decimal");
        const group = parts.find((part) => part.type === "group");
        return [decimal ? decimal.value : ".", group ? group.value : ""];
    }

    async function Start() {
        elements.frame = document.getElementById("frame");
        elements.Pl = document.getElementById("Pl");
        elements.EPanel1 = document.getElementById("EPanel1");
        elements.Panel1 = document.getElementById("Panel1");
        // The elements and their pictures at once; the module, meanwhile, compiles.
        BuildWindow(kLayout);
        FitToScreen();
        window.addEventListener("resize", FitToScreen);
        module = await VarnelModule();
        words = module.Words();
        language = module.ChooseLanguage((navigator.languages || [navigator.language]).join("\n"));
        const [decimal, group] = Separators();
        page = new module.TPage(decimal, group);
        ShowWords();
        kSides.forEach(WireField);
        WirePictures();
        WireCommands();
        // The browser's languages changed: its words and its numbers follow, as the window
        // follows the desktop's, and what was typed stays.
        window.addEventListener("languagechange", () => {
            language = module.ChooseLanguage(
                (navigator.languages || [navigator.language]).join("\n"));
            ShowWords();
            // Everything again, in the new words.
            shown = null;
            Show(page.SetSeparators(...Separators()));
        });
        // The first field has the focus when the window opens.
        Show(page.Focus(0, false));
        window.varnel = {module, page, Show};
    }

    Start();
})();
