// Gathers the page's files into one folder, the only one served: the game's page (index.html)
// and files stamped with their build (a hash of their contents), the offline copy's worker,
// the manifest and icons, the fonts' licences, and a gzip copy of each file that packs.
//   node web/page-files.js APP_DIR PAGE_DIR
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [appDir, pageDir] = process.argv.slice(2);
if (!appDir || !pageDir) {
  console.error('usage: node web/page-files.js APP_DIR PAGE_DIR');
  process.exit(2);
}
const web = __dirname;
// name in the page -> where it is made
const sources = {
  'quivela.js': path.join(appDir, 'quivela.js'),
  'quivela.wasm': path.join(appDir, 'quivela.wasm'),
  'quivela.data': path.join(appDir, 'quivela.data'),
  'page.js': path.join(web, 'page.js'),
  'manifest.webmanifest': path.join(web, 'manifest.webmanifest'),
  'favicon.svg': path.join(web, 'icon.svg'),
  'icon-192.png': path.join(appDir, 'icon-192.png'),
  'icon-512.png': path.join(appDir, 'icon-512.png'),
  'apple-touch-icon.png': path.join(appDir, 'apple-touch-icon.png'),
};
const html = fs.readFileSync(path.join(appDir, 'quivela.html'), 'utf8');
const hash = crypto.createHash('sha256').update(html);
for (const file of Object.values(sources)) hash.update(fs.readFileSync(file));
const build = hash.digest('hex').slice(0, 12);

function stamp(text, from, to) {
  if (!text.includes(from)) throw new Error('page-files: no ' + from + ' to stamp');
  return text.split(from).join(to);
}

fs.rmSync(pageDir, { recursive: true, force: true });
fs.mkdirSync(pageDir, { recursive: true });
for (const [name, file] of Object.entries(sources)) fs.copyFileSync(file, path.join(pageDir, name));
let index = stamp(html, '<meta name="quivela-build" content="dev">',
                  `<meta name="quivela-build" content="${build}">`);
for (const script of ['page.js', 'quivela.js'])
  index = stamp(index, `src="${script}"`, `src="${script}?v=${build}"`);
fs.writeFileSync(path.join(pageDir, 'index.html'), index);
let worker = fs.readFileSync(path.join(web, 'sw.js'), 'utf8');
worker = stamp(worker, "const BUILD = 'dev';", `const BUILD = '${build}';`);
worker = stamp(worker, 'const FILES = [];',
               'const FILES = ' + JSON.stringify(['index.html', ...Object.keys(sources)]) + ';');
fs.writeFileSync(path.join(pageDir, 'sw.js'), worker);
fs.cpSync(path.join(appDir, 'font-licences'), path.join(pageDir, 'font-licences'),
          { recursive: true });

for (const name of fs.readdirSync(pageDir)) {
  if (!/\.(html|js|wasm|data|webmanifest|svg)$/.test(name)) continue;
  const bytes = fs.readFileSync(path.join(pageDir, name));
  fs.writeFileSync(path.join(pageDir, name + '.gz'), zlib.gzipSync(bytes, { level: 9 }));
}
console.log(`page-files: build ${build} in ${pageDir}`);
