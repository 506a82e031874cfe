// Serves the page's folder (web/page-files.js) and nothing else: "/" is the game, a file
// with a gzip copy goes out compressed to a browser that takes it, and folders are not listed.
//   node web/serve.js PAGE_DIR [PORT [ADDRESS]]   (default 8000 on 127.0.0.1)
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The file a request names inside `root`, or null: no folder, no hidden file, no path out.
function fileFor(root, address) {
  let name;
  try {
    name = decodeURIComponent(new URL(address, 'http://page').pathname);
  } catch (e) {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const parts = name.split('/').filter(Boolean);
  if (parts.some((p) => p.startsWith('.')) || !TYPES[path.extname(name)]) return null;
  const file = path.join(root, ...parts);
  try {
    return fs.statSync(file).isFile() ? file : null;
  } catch (e) {
    return null;
  }
}

function handler(root) {
  return (req, res) => {
    const file = req.method === 'GET' || req.method === 'HEAD' ? fileFor(root, req.url) : null;
    if (!file) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    const packed = /\bgzip\b/.test(req.headers['accept-encoding'] || '') &&
                   fs.existsSync(file + '.gz');
    const sent = packed ? file + '.gz' : file;
    const stat = fs.statSync(sent);
    const tag = `"${stat.size.toString(36)}-${stat.mtimeMs.toString(36)}${packed ? '-gz' : ''}"`;
    const headers = {
      'Content-Type': TYPES[path.extname(file)],
      // Every start asks again, and gets a new build as soon as one is there.
      'Cache-Control': 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    if (packed) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = stat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(sent).pipe(res);
  };
}

// A listening server on the folder; resolves once it listens.
function serve(root, port = 0, address = '127.0.0.1') {
  const server = http.createServer(handler(path.resolve(root)));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, address, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [root, port = '8000', address = '127.0.0.1'] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node web/serve.js PAGE_DIR [PORT [ADDRESS]]');
    process.exit(2);
  }
  serve(root, Number(port), address).then((server) => {
    const at = server.address();
    console.log(`serve: the game is at http://${at.address}:${at.port}/ (Ctrl-C stops)`);
  }, (e) => {
    console.error('serve: ' + e.message);
    process.exit(1);
  });
}
