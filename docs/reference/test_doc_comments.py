#!/usr/bin/env python3
"""The comment filter on the cases headers really hold."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from doc_comments import filter_source  # noqa: E402


def run(text):
    return "\n".join(filter_source(text.strip("\n").split("\n")))


# (what, header text, expected text): the filter keeps every line in place.
CASES = [
    ("a block above a declaration becomes documentation",
     "namespace a {\n// Why it exists.\n// More.\nvoid f();\n}",
     "namespace a {\n/// Why it exists.\n/// More.\nvoid f();\n}"),
    ("a block followed by a blank line stays a note",
     "// Notes on the file.\n\nvoid f();",
     "// Notes on the file.\n\nvoid f();"),
    ("a trailing comment and the namespace's closing comment stay",
     "namespace a {\nvoid f(); // trailing\n} // namespace a",
     "namespace a {\nvoid f(); // trailing\n} // namespace a"),
    ("a comment above a closing brace, a label or a directive stays",
     "class C {\n// gone\npublic:\n    // last\n};\n// why\n#define X 1",
     "class C {\n// gone\npublic:\n    // last\n};\n// why\n#define X 1"),
    ("comments inside an inline function body stay",
     "struct S {\n    // What it answers.\n    int f() {\n        // a step\n        int x = 1;\n        return x;\n    }\n};",
     "struct S {\n    /// What it answers.\n    int f() {\n        // a step\n        int x = 1;\n        return x;\n    }\n};"),
    ("a member after an inline body is documented again",
     "struct S {\n    void f() { if (x) { y(); } }\n    // Second.\n    void g();\n};",
     "struct S {\n    void f() { if (x) { y(); } }\n    /// Second.\n    void g();\n};"),
    ("a comment inside a parameter list stays",
     "void f(int a,\n       // the second\n       int b);",
     "void f(int a,\n       // the second\n       int b);"),
    ("// and braces inside string literals are text",
     'struct S {\n    const char* u = "https://x/{";\n    // Doc.\n    void f();\n};',
     'struct S {\n    const char* u = "https://x/{";\n    /// Doc.\n    void f();\n};'),
    ("a raw string's lines are not comments",
     'inline const char* page = R"(\n// not a comment {\n)";\n// Doc.\nvoid f();',
     'inline const char* page = R"(\n// not a comment {\n)";\n/// Doc.\nvoid f();'),
    ("a block comment's braces do not count",
     "/* { */\n// Doc.\nvoid f();",
     "/* { */\n/// Doc.\nvoid f();"),
    ("enumerators and templates are declarations",
     "enum class E {\n    // First.\n    a,\n};\n// Doc.\ntemplate <class T>\nvoid f(T);",
     "enum class E {\n    /// First.\n    a,\n};\n/// Doc.\ntemplate <class T>\nvoid f(T);"),
    ("a nested type after an access label holds declarations",
     "class C {\npublic:\n    struct Options {\n        // Why.\n        int depth;\n    };\n};",
     "class C {\npublic:\n    struct Options {\n        /// Why.\n        int depth;\n    };\n};"),
    ("a template function's body is code even though its header says class",
     "template <class T> void f(T t) {\n    // step\n    g(t);\n}",
     "template <class T> void f(T t) {\n    // step\n    g(t);\n}"),
    ("an indented example becomes a code block on the lines around it",
     "// Doc.\n//\n//     f(1);  // a call\n//\n// After.\nvoid f(int);",
     "/// Doc.\n/// \\code{.cpp}\n/// f(1);  // a call\n/// \\endcode\n/// After.\nvoid f(int);"),
    ("an example that ends the block closes on its last line",
     "// Doc:\n//\n//     f(/*x=*/1);\nvoid f(int);",
     "/// Doc:\n/// \\code{.cpp}\n/// f(/\u2217x=\u2217/1); \\endcode\nvoid f(int);"),
    ("command characters in text are escaped, code spans kept",
     "// Takes <T> & @2x \\n from `a<b>` (\"*/*\").\nvoid f();",
     "/// Takes \\<T\\> \\& \\@2x \\\\n from `a<b>` (\"&#42;/&#42;\").\nvoid f();"),
    ("existing doc comments are left as they are",
     "/// Already.\nvoid f();",
     "/// Already.\nvoid f();"),
]


class FilterTest(unittest.TestCase):
    def test_cases(self):
        for what, header, expected in CASES:
            with self.subTest(what):
                out = run(header)
                self.assertEqual(out, expected)
                self.assertEqual(out.count("\n"), header.strip("\n").count("\n"))


if __name__ == "__main__":
    unittest.main()
