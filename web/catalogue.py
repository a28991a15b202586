#!/usr/bin/env python3
"""Writes the page's catalogue from the window's translations (translations/*.ts).

Usage: catalogue.py OUTPUT.js varnel_en.ts varnel_cs.ts ...

The command line's words stay out: the page never shows them.

Each language maps "context\\u0004source" to its translation; the page speaks the source
language, Slovak, where a language has no finished translation, as the window does.
"""
import json
import re
import sys
import xml.etree.ElementTree as ET


PAGELESS_CONTEXTS = {"TCommandLine"}


def read_catalogue(path):
    root = ET.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    if not language:
        language = re.search(r"_([a-z]+)\.ts$", path).group(1)
    words = {}
    for context in root.iter("context"):
        name = context.findtext("name", "")
        if name in PAGELESS_CONTEXTS:
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                words[name + "\u0004" + source] = translation.text
    return language, words


def main():
    output, *sources = sys.argv[1:]
    catalogue = {"sk": {}}
    for path in sources:
        language, words = read_catalogue(path)
        catalogue[language] = words
    text = json.dumps(catalogue, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made from translations/*.ts by web/catalogue.py.\n")
        out.write("\"use strict\";\nconst kCatalogue = " + text + ";\n")


if __name__ == "__main__":
    main()
