// Packs content folders into one file the page reads after the game has started (web/pre.js):
// OUT.data holds the files one after another, OUT.json lists each as [name, offset, size],
// names relative to the content folder. Run by the web build (cmake/Web.cmake).
//   node web/pack.mjs ASSETS_DIR OUT FOLDER...
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [assets, out, ...folders] = process.argv.slice(2);
if (!assets || !out || folders.length === 0) {
  console.error('usage: node web/pack.mjs ASSETS_DIR OUT FOLDER...');
  process.exit(2);
}

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name)).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return filesUnder(path);
    return entry.isFile() && !entry.name.endsWith('.md') ? [path] : [];
  });
}

const parts = [];
const files = [];
let offset = 0;
for (const folder of folders) {
  for (const path of filesUnder(join(assets, folder))) {
    const bytes = readFileSync(path);
    files.push([relative(assets, path), offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
}
writeFileSync(`${out}.data`, Buffer.concat(parts));
writeFileSync(`${out}.json`, JSON.stringify({ files }));
