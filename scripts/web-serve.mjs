// Serves the browser build (build-web/) on the loopback address: each file as its Brotli or
// gzip copy when the browser takes one, never anything outside the page's own files.
//   node scripts/web-serve.mjs [--root DIR] [--port N] [--host ADDRESS]
import { createServer } from 'node:http';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
};

// Only the page's own files: the top level and fonts/ (the CMake tree beside them is not served).
function allowed(rel) {
  const parts = rel.split('/');
  if (parts.some((p) => p === '' || p.startsWith('.'))) return false;
  return parts.length === 1 || (parts.length === 2 && parts[0] === 'fonts');
}

export function startServer({ root, port = 8080, host = '127.0.0.1', quiet = false }) {
  const server = createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://localhost').pathname).replace(/^\/+/, '');
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel === '') rel = 'index.html';
    const type = TYPES[path.extname(rel)];
    if (!type || !allowed(rel)) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const file = path.join(root, rel);
    const accepts = String(req.headers['accept-encoding'] || '');
    const headers = {
      'Content-Type': type,
      'Cache-Control': rel === 'index.html' ? 'no-cache' : 'public, max-age=0, must-revalidate',
      'X-Content-Type-Options': 'nosniff',
      Vary: 'Accept-Encoding',
    };
    const choices = [];
    if (path.extname(rel) !== '.woff2') {
      if (/\bbr\b/.test(accepts)) choices.push(['.br', 'br']);
      if (/\bgzip\b/.test(accepts)) choices.push(['.gz', 'gzip']);
    }
    choices.push(['', null]);
    for (const [suffix, encoding] of choices) {
      let body;
      try {
        body = await fs.readFile(file + suffix);
      } catch {
        continue;
      }
      if (encoding) headers['Content-Encoding'] = encoding;
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
      if (!quiet) console.log(`${req.method} /${rel} ${body.length}${encoding ? ' ' + encoding : ''}`);
      return;
    }
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, otherwise) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : otherwise;
  };
  const here = path.dirname(fileURLToPath(import.meta.url));
  const root = path.resolve(option('--root', path.join(here, '..', 'build-web')));
  const port = Number(option('--port', '8080'));
  const host = option('--host', '127.0.0.1');
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: not a port: ${option('--port')}`);
    process.exit(2);
  }
  startServer({ root, port, host }).then(
    (s) => console.log(`Tenfold: http://${host}:${s.address().port}/ (serving ${root}; Ctrl-C stops)`),
    (err) => {
      console.error(`serve: cannot listen on ${host}:${port}: ${err.message}`);
      process.exit(1);
    },
  );
}
