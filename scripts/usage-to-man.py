#!/usr/bin/env python3
"""Writes the manual page clipvane(1) from the command line's own usage text.

Usage: usage-to-man.py PROGRAM OUTPUT

PROGRAM is clipvane-cli: its --help text is the page's body and its --version's first
line the version, so the page never says other than the program does. The usage lines
become the synopsis, the text before the first heading the description, each
"Heading:" a section, each "  term   text" entry (an option, a command, a file) a
tagged paragraph (its text may begin on the next, deeper-indented line), and
"Exit status: ..." the EXIT STATUS section.
"""
import re
import subprocess
import sys


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def term(text):
    # Options and commands in bold, their values in italics: "--size WxH".
    words = []
    for word in text.split(" "):
        if word.startswith("-") or re.fullmatch(r"[a-z]+", word):
            words.append("\\fB" + roff(word) + "\\fR")
        else:
            words.append("\\fI" + roff(word) + "\\fR" if word else "")
    return " ".join(words)


ENTRY = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")


def page(usage, version):
    lines = usage.rstrip("\n").split("\n")
    out = [
        '.TH CLIPVANE 1 "" "%s" "User Commands"' % roff(version),
        # Option names stay whole: no hyphenation, no stretched lines.
        ".nh",
        ".ad l",
        ".SH NAME",
        "clipvane, clipvane\\-cli \\- convert video and audio files for Apple's portable players",
        ".SH SYNOPSIS",
        ".B clipvane",
        "[\\fIFILE\\fR...]",
        ".br",
    ]
    i = 0
    while i < len(lines) and (lines[i].startswith("Usage:") or lines[i].startswith("       ")):
        out += [roff(lines[i].split(":", 1)[1].strip() if lines[i].startswith("Usage:") else lines[i].strip()), ".br"]
        i += 1
    out += [".SH DESCRIPTION",
            "\\fBclipvane\\fR starts the desktop program, with the named files queued. "
            "\\fBclipvane\\-cli\\fR is its command line, with the same engine, device profiles and options.",
            ".PP"]
    # What the last line began: an entry ("  term  text"), a paragraph at the entries'
    # indent, or plain text at the margin.
    state = "text"
    body = lines[i:]
    for n, line in enumerate(body):
        following = body[n + 1] if n + 1 < len(body) else ""
        indent = len(line) - len(line.lstrip(" "))
        if not line.strip():
            state = "blank"
            continue
        heading = re.fullmatch(r"(\S[^:]*):", line)
        if heading:
            out.append(".SH " + heading.group(1).upper())
            state = "blank"
            continue
        status = re.match(r"Exit status: (.*)", line)
        if status:
            out += [".SH EXIT STATUS", roff(status.group(1))]
            state = "text"
            continue
        if indent >= 4:  # an entry's text goes on
            out.append(roff(line.strip()))
            continue
        if indent == 2:
            entry = ENTRY.match(line)
            # A term alone on its line has its text on the deeper-indented lines below.
            if entry.group(2) or (state != "paragraph" and (line.lstrip().startswith("-") or
                                                          following.startswith("    "))):
                out += [".TP", term(entry.group(1))]
                if entry.group(2):
                    out.append(roff(entry.group(2)))
                state = "entry"
            elif state == "paragraph":
                out.append(roff(line.strip()))
            else:
                out += [".PP", roff(line.strip())]
                state = "paragraph"
            continue
        if state != "text":
            out.append(".PP")
        out.append(roff(line.strip()))
        state = "text"
    out += [".SH SEE ALSO", "\\fBffmpeg\\fR(1), \\fBffprobe\\fR(1)", ""]
    return "\n".join(out)


def main():
    program, output = sys.argv[1], sys.argv[2]
    usage = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    version = subprocess.run([program, "--version"], check=True, capture_output=True, text=True).stdout
    first = version.split("\n", 1)[0]
    name = re.search(r"\((.*)\) (\S+)$", first)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page(usage, "%s %s" % (name.group(1), name.group(2)) if name else first))


if __name__ == "__main__":
    main()
