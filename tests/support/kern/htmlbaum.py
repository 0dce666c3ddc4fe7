"""Reads an HTML page on stdin the way a browser does (html5lib follows the HTML standard's
parsing rules) and prints what the tests look at as JSON: the text of every table cell by row,
the anchors, the links, the script elements and the charset the page declares, and the rows,
anchors and links in the order in which the parser placed them."""
import json
import sys

import html5lib

NS = "{http://www.w3.org/1999/xhtml}"


def text(element):
    return "".join(element.itertext())


def folge(baum):
    """Rows (with their title), anchors and links (with their title) in document order."""
    for element in baum.iter():
        if element.tag == NS + "tr":
            yield ["zeile", element.get("title") or ""]
        elif element.tag == NS + "a" and element.get("name") is not None:
            yield ["anker", element.get("name")]
        elif element.tag == NS + "a" and element.get("href") is not None:
            yield ["verweis", element.get("href"), element.get("title") or ""]


def main():
    baum = html5lib.parse(sys.stdin.buffer.read(), namespaceHTMLElements=True)
    zeilen = []
    for tr in baum.iter(NS + "tr"):
        zellen = [c for c in tr if c.tag in (NS + "td", NS + "th")]
        zeilen.append({
            "zellen": [text(c) for c in zellen],
            "titel": [c.get("title") for c in zellen],
            "farbe": tr.get("bgcolor"),
            "zeilentitel": tr.get("title"),
        })
    json.dump({
        "zeilen": zeilen,
        "anker": [a.get("name") for a in baum.iter(NS + "a") if a.get("name") is not None],
        "verweise": [a.get("href") for a in baum.iter(NS + "a") if a.get("href") is not None],
        "skripte": sum(1 for _ in baum.iter(NS + "script")),
        "zeichensatz": [m.get("charset") for m in baum.iter(NS + "meta") if m.get("charset")],
        "titel": [text(t) for t in baum.iter(NS + "title")],
        "farbige": [[f.get("color"), text(f)] for f in baum.iter(NS + "font")
                    if f.get("color") in ("RoyalBlue", "red")],
        "folge": list(folge(baum)),
    }, sys.stdout, ensure_ascii=False)


main()
