// Serves the web build's folder on 127.0.0.1 the way the game needs: cross-origin isolated
// (its worker threads share memory) and with each file's gzip copy when the browser takes it.
//   node web/serve.mjs SITE_DIR [PORT]      (PORT 0: any free port; the address is printed)
// Also used by the browser test, which imports serveSite.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

function isFile(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

export function serveSite(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const relative = normalize(name === '/' ? '/index.html' : name).replace(/^([/\\])+/, '');
    const file = join(root, relative);
    if (relative.startsWith('..') || !file.startsWith(root + sep) || !isFile(file)) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cache-Control': 'no-cache',
    };
    let body = file;
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && isFile(file + '.gz')) {
      body = file + '.gz';
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = statSync(body).size;
    response.writeHead(200, headers);
    createReadStream(body).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await serveSite(process.argv[2] || '.', Number(process.argv[3] || 8080));
  console.log(`Pinafore is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
