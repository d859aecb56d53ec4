#!/usr/bin/python3
"""Basic auth and made-up failures in front of a CalDAV server (Xandikos has no auth).

fault_proxy.py PORT UPSTREAM_PORT USER PASSWORD_FILE RULES_FILE
Each request checks Basic auth, then the first rule of RULES_FILE that matches its method
(`*` matches any) is used once and removed from the file:
  PUT 412      answer 412 without passing the request on
  REPORT 500   answer 500
  PUT delay:5  wait 5 s, then pass it on
  PUT drop     pass it on, then close the connection without answering
  GET huge     answer 200 with a body of 110 MB
  PROPFIND endless  answer 207 and stream bytes until the client goes
  PROPFIND badxml   answer 207 with broken XML
"""
import base64
import http.client
import http.server
import socketserver
import sys
import threading
import time

port, upstream, user, password_file, rules_file = sys.argv[1:6]
password = open(password_file, encoding="utf-8").read().rstrip("\n")
expected = "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()
lock = threading.Lock()


def take_rule(method):
    with lock:
        try:
            lines = open(rules_file, encoding="utf-8").read().splitlines()
        except FileNotFoundError:
            return None
        for i, line in enumerate(lines):
            words = line.split()
            if len(words) == 2 and words[0] in (method, "*"):
                del lines[i]
                with open(rules_file, "w", encoding="utf-8") as f:
                    f.write("".join(l + "\n" for l in lines))
                return words[1]
    return None


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", kind="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if self.headers.get("Authorization") != expected:
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="test"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        rule = take_rule(self.command)
        if rule and rule.isdigit():
            return self.answer(int(rule))
        if rule and rule.startswith("delay:"):
            time.sleep(float(rule[6:]))
        if rule == "huge":
            self.send_response(200)
            self.send_header("Content-Length", str(110 * 1024 * 1024))
            self.end_headers()
            chunk = b"x" * (1024 * 1024)
            try:
                for _ in range(110):
                    self.wfile.write(chunk)
            except OSError:
                pass
            self.close_connection = True
            return
        if rule == "endless":
            self.send_response(207)
            self.send_header("Content-Type", "application/xml")
            self.end_headers()
            try:
                self.wfile.write(b'<?xml version="1.0"?><multistatus xmlns="DAV:">')
                while True:
                    self.wfile.write(b"<response>" * 1024)
            except OSError:
                pass
            self.close_connection = True
            return
        if rule == "badxml":
            return self.answer(207, b'<?xml version="1.0"?><multistatus xmlns="DAV:"><resp',
                               "application/xml")
        connection = http.client.HTTPConnection("127.0.0.1", int(upstream), timeout=60)
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() not in ("authorization", "connection", "host")}
        connection.request(self.command, self.path, body=body, headers=headers)
        reply = connection.getresponse()
        data = reply.read()
        if rule == "drop":
            self.close_connection = True
            self.connection.shutdown(2)
            return
        self.send_response(reply.status)
        for k, v in reply.getheaders():
            if k.lower() not in ("transfer-encoding", "connection", "content-length", "server",
                                 "date"):
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCALENDAR = do_OPTIONS = \
        do_HEAD = do_POST = do_MKCOL = do_PROPPATCH = handle_any


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


Server(("127.0.0.1", int(port)), Proxy).serve_forever()
