#!/usr/bin/env python3
"""Doxygen input filter: the headers' plain `//` comments become doc comments.

The headers document themselves in plain `//` comments written above what they
describe. This filter, run over every header before Doxygen reads them, turns a block
of full-line `//` comments that sits directly above a declaration into `///`
lines, so Doxygen takes it as that declaration's documentation. Left as they
are: comments inside function bodies and parameter lists, comments followed by
a blank line (file and section notes), comments above a closing brace, an
access label or a preprocessor line, and every comment that trails code.

In the lines it turns, an indented run after an empty comment line is an
example and becomes a code block; elsewhere the characters Doxygen reads as
commands or markup are escaped, except inside `backquoted` spans.

Usage: doc_comments.py SOURCE_ROOT OUTPUT_ROOT HEADER...
  writes each HEADER (a path under SOURCE_ROOT) filtered to the same path
  under OUTPUT_ROOT, line for line, so Doxygen's warnings name the header's
  own lines.
"""

import re
import sys
from pathlib import Path

SCOPE_KEYWORD = re.compile(r"^(?:\[\[.*?\]\]\s*)?(?:inline\s+|export\s+)?(namespace|class|struct|union|enum)\b")
ACCESS_LABEL = re.compile(r"^(?:(?:public|protected|private)\s*:\s*)+")
EXTERN_C = re.compile(r'^extern\s+"C(\+\+)?"')
NOT_A_DECLARATION = re.compile(r"^(\}|#|public\s*:|protected\s*:|private\s*:|\)|$)")
# Characters Doxygen reads as commands, HTML or markup in running text.
ESCAPED = re.compile(r"([\\@<>&#%$])")
CODE_INDENT = 4
CODE_ASTERISK = "\u2217"


def strip_template_header(statement):
    """The statement without a leading `template <...>` (nested angles included)."""
    text = statement.lstrip()
    if not text.startswith("template"):
        return text
    start = text.find("<")
    if start < 0:
        return text
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "<":
            depth += 1
        elif text[index] == ">":
            depth -= 1
            if depth == 0:
                return text[index + 1 :].lstrip()
    return text


class CodeScanner:
    """Follows the code across lines: strings, block comments and brackets.

    It knows, for the start of each line, whether that line lies in a scope
    that holds declarations (file, namespace, class, enumeration) and whether a
    parenthesis is still open there.
    """

    def __init__(self):
        self.scopes = []  # True for a declaration scope, False for code (bodies, initialisers)
        self.parentheses = 0
        self.statement = ""
        self.in_block_comment = False
        self.raw_string_end = None
        self.in_directive = False

    def in_declaration_scope(self):
        return all(self.scopes) and self.parentheses == 0 and not self.in_block_comment and self.raw_string_end is None

    def open_brace(self):
        statement = ACCESS_LABEL.sub("", " ".join(self.statement.split()))
        statement = strip_template_header(statement)
        self.scopes.append(bool(SCOPE_KEYWORD.match(statement) or EXTERN_C.match(statement)) and all(self.scopes))
        self.statement = ""

    def scan(self, line):
        # Preprocessor lines (and their continuations) hold no declarations.
        if self.in_directive or (line.lstrip().startswith("#") and not self.in_block_comment and self.raw_string_end is None):
            self.in_directive = line.rstrip().endswith("\\")
            self.statement = ""
            return
        index = 0
        length = len(line)
        while index < length:
            if self.raw_string_end is not None:
                end = line.find(self.raw_string_end, index)
                if end < 0:
                    return
                index = end + len(self.raw_string_end)
                self.raw_string_end = None
                continue
            if self.in_block_comment:
                end = line.find("*/", index)
                if end < 0:
                    return
                index = end + 2
                self.in_block_comment = False
                continue
            char = line[index]
            pair = line[index : index + 2]
            if pair == "//":
                return
            if pair == "/*":
                self.in_block_comment = True
                index += 2
                continue
            raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', line[index:])
            if raw and (index == 0 or not (line[index - 1].isalnum() or line[index - 1] == "_")):
                self.raw_string_end = ")" + raw.group(1) + '"'
                index += raw.end()
                continue
            if char == '"' or (char == "'" and not (index > 0 and line[index - 1].isalnum())):
                index = self.skip_literal(line, index, char)
                continue
            if char == "{":
                self.open_brace()
            elif char == "}":
                if self.scopes:
                    self.scopes.pop()
                self.statement = ""
            elif char == ";":
                self.statement = ""
            else:
                if char == "(":
                    self.parentheses += 1
                elif char == ")":
                    self.parentheses = max(0, self.parentheses - 1)
                self.statement += char
            index += 1
        self.statement += " "

    @staticmethod
    def skip_literal(line, index, quote):
        index += 1
        while index < len(line):
            if line[index] == "\\":
                index += 2
                continue
            if line[index] == quote:
                return index + 1
            index += 1
        return index


def escape_text(text):
    """Running text with Doxygen's command and markup characters escaped,
    `backquoted` spans kept as they are."""
    parts = text.split("`")
    if len(parts) % 2 == 0:  # an unmatched backquote: no code spans on this line
        parts = [text.replace("`", "'")]
    for position in range(0, len(parts), 2):
        parts[position] = ESCAPED.sub(r"\\\1", parts[position])
    return unnest_comments("`".join(parts), "&#42;")


def unnest_comments(text, asterisk):
    """Doxygen reads `/*` and `*/` inside a `///` line as comment delimiters:
    they become a look-alike (an entity in text, U+2217 in code)."""
    return text.replace("/*", "/" + asterisk).replace("*/", asterisk + "/")


def doc_lines(block):
    """The `///` lines for a block of `//` comment lines, one for one, so that
    Doxygen's line numbers stay those of the header."""
    indent = block[0][: len(block[0]) - len(block[0].lstrip())]
    texts = [line.strip()[2:] for line in block]
    # The text's own margin: most comments put one space after the slashes.
    margins = [len(text) - len(text.lstrip()) for text in texts if text.strip()]
    margin = min(margins) if margins else 0
    texts = [text[margin:] if text.strip() else "" for text in texts]
    out = []
    in_code = False
    for text in texts:
        if not text.strip():
            out.append(indent + "///")
            continue
        indented = len(text) - len(text.lstrip()) >= CODE_INDENT
        if not in_code and indented and out and out[-1].endswith("///"):
            out[-1] = indent + "/// \\code{.cpp}"
            in_code = True
        elif in_code and not indented:
            close_code(out, indent)
            in_code = False
        if in_code:
            out.append(indent + "/// " + unnest_comments(text[CODE_INDENT:], CODE_ASTERISK))
        else:
            out.append((indent + "/// " + escape_text(text)).rstrip())
    if in_code:
        close_code(out, indent)
    return out


def close_code(out, indent):
    """Ends the example on the blank line after it, or on its last line."""
    if out[-1] == indent + "///":
        out[-1] = indent + "/// \\endcode"
        return
    last = max(index for index, line in enumerate(out) if line != indent + "///")
    out[last] += " \\endcode"


def is_plain_comment_line(line):
    stripped = line.lstrip()
    return stripped.startswith("//") and not stripped.startswith("///") and not stripped.startswith("//!")


def filter_source(lines):
    scanner = CodeScanner()
    out = []
    block = []
    block_in_scope = False

    def flush(next_line):
        nonlocal block
        if not block:
            return
        documents = block_in_scope and next_line is not None and not NOT_A_DECLARATION.match(next_line.strip())
        out.extend(doc_lines(block) if documents else block)
        block = []

    for line in lines:
        if is_plain_comment_line(line) and scanner.in_declaration_scope():
            if not block:
                block_in_scope = True
            block.append(line)
            continue
        flush(line)
        out.append(line)
        scanner.scan(line)
    flush(None)
    return out


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: doc_comments.py SOURCE_ROOT OUTPUT_ROOT [HEADER...]")
    source_root, output_root = Path(sys.argv[1]), Path(sys.argv[2])
    for header in sys.argv[3:]:
        source = source_root / header
        output = output_root / header
        text = "\n".join(filter_source(source.read_text(encoding="utf-8").split("\n")))
        output.parent.mkdir(parents=True, exist_ok=True)
        if not output.exists() or output.read_text(encoding="utf-8") != text:
            output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
