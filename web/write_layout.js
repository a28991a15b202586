// Writes the window's layout and the calculator's buttons, as the module gives them, into a
// script of the site: node write_layout.js <module for Node> <output>.
"use strict";

const fs = require("fs");
const path = require("path");

const [moduleFile, output] = process.argv.slice(2);
// The module's bytes handed over: Node's fetch() would take its file's path for a URL.
const wasmBinary = fs.readFileSync(moduleFile.replace(/\.js$/, ".wasm"));
require(path.resolve(moduleFile))({wasmBinary}).then((module) => {
    const text = "// Made at build time from the module's Layout() and CalculatorButtons().\n" +
                 "const kLayout = " + JSON.stringify(module.Layout()) + ";\n" +
                 "const kCalculatorButtons = " + JSON.stringify(module.CalculatorButtons()) +
                 ";\n";
    fs.writeFileSync(output, text);
});
