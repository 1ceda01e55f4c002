#!/usr/bin/env python3
"""Stands in for the user's browser in the Hub sign-in tests, started through $BROWSER with the
authorisation page's address.

The stand-in service grants at once: its answer is a redirect to the client's loopback receiver, which
this script follows (FAKE_BROWSER_MODE=wrong-state changes the state on the way, as a forged answer
would; FAKE_BROWSER_MODE=stay opens nothing, as a user who never signs in), or, for the out-of-band redirect, a page showing the code, which the script writes to the file
named by FAKE_BROWSER_CODE_FILE for the test to type in.
"""
import os
import re
import sys
import urllib.error
import urllib.parse
import urllib.request


class KeepRedirects(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args, **kwargs):
        return None


def main():
    url = sys.argv[1]
    mode = os.environ.get("FAKE_BROWSER_MODE", "follow")
    if mode == "stay":
        return
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}), KeepRedirects)
    try:
        page = opener.open(url, timeout=10).read().decode()
    except urllib.error.HTTPError as answer:
        if answer.code not in (301, 302, 303, 307):
            raise
        location = answer.headers["Location"]
        if mode == "wrong-state":
            parts = urllib.parse.urlsplit(location)
            query = urllib.parse.parse_qs(parts.query)
            query["state"] = ["forged-" + query.get("state", [""])[0]]
            location = urllib.parse.urlunsplit(parts._replace(query=urllib.parse.urlencode(query, doseq=True)))
        try:
            opener.open(location, timeout=10).read()
        except urllib.error.HTTPError:
            pass
        return
    code = re.search(r'<code id="code">([^<]*)</code>', page).group(1)
    with open(os.environ["FAKE_BROWSER_CODE_FILE"] + ".partial", "w") as out:
        out.write(code + "\n")
    os.rename(os.environ["FAKE_BROWSER_CODE_FILE"] + ".partial", os.environ["FAKE_BROWSER_CODE_FILE"])


if __name__ == "__main__":
    main()
