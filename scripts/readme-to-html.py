#!/usr/bin/env python3
"""Makes the help page that "Online Help" opens from the README.

Usage: readme-to-html.py README.md OUTPUT.html

Pictures the README names by a relative path are inlined as data addresses, so the page
stands alone in the build tree and wherever it is installed. The page is written under a
temporary name first, so a failed run never leaves half a page behind.
"""
import base64
import html
import mimetypes
import os
import re
import sys

import markdown

STYLE = """
body { font-family: sans-serif; max-width: 56em; margin: 2em auto; padding: 0 1.5em;
       line-height: 1.5; color: #222; }
h1, h2, h3 { color: #1d4f91; }
code, pre { font-family: monospace; background: #f2f4f7; }
pre { padding: 0.8em 1em; overflow-x: auto; border-radius: 4px; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccd; padding: 0.3em 0.7em; text-align: left; vertical-align: top; }
img { max-width: 100%; border: 1px solid #ccd; }
"""


def inline_pictures(body, base):
    def replace(match):
        src = html.unescape(match.group(2))
        if re.match(r"^[a-z]+:", src):
            return match.group(0)
        path = os.path.join(base, src)
        if not os.path.isfile(path):
            return match.group(0)
        kind = mimetypes.guess_type(path)[0] or "application/octet-stream"
        with open(path, "rb") as picture:
            data = base64.b64encode(picture.read()).decode("ascii")
        return '%ssrc="data:%s;base64,%s"' % (match.group(1), kind, data)

    return re.sub(r'(<img\b[^>]*?)src="([^"]*)"', replace, body)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as readme:
        text = readme.read()
    body = markdown.markdown(text, extensions=["tables", "fenced_code"])
    body = inline_pictures(body, os.path.dirname(os.path.abspath(source)))
    title_match = re.search(r"^# (.+)$", text, re.MULTILINE)
    title = html.escape(title_match.group(1) if title_match else "Help")
    page = (
        '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
        "<title>%s</title>\n<style>%s</style>\n</head>\n<body>\n%s\n</body>\n</html>\n"
        % (title, STYLE, body)
    )
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target + ".tmp", "w", encoding="utf-8") as out:
        out.write(page)
    os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
