// Writes the older-schema Anki packages of this folder with anki-apkg-export,
// a writer nobody here wrote, so that the importer is tested on packages as
// others make them. The packages are committed; run this again only to
// change them:  npm install && node make-packages.js
const fs = require('fs');
const path = require('path');
const AnkiExport = require('anki-apkg-export').default;

// A one-pixel PNG, for a field that shows an image.
const pixel = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==',
  'base64');

const packages = {
  'words.apkg': {
    deck: 'Words',
    cards: [
      ['dog', 'inu'],
      ['<b>cat</b>', 'neko<br>ねこ'],
      ['<div>line one</div><div>line two</div>', '<p>para</p>text'],
      ['fish &amp; chips &lt;3 &nbsp;&eacute;', 'a&#12354;&#x3044;'],
      ['bird [sound:bird.mp3]', '<img src="bird.png"> tori'],
      ['[sound:a.mp3][sound:b.mp3]', 'two sounds'],
    ],
    media: {'bird.png': pixel},
  },
  'empty.apkg': {deck: 'Nothing', cards: [], media: {}},
};

async function write(name, contents) {
  const apkg = new AnkiExport(contents.deck);
  for (const [file, bytes] of Object.entries(contents.media))
    apkg.addMedia(file, bytes);
  for (const [front, back] of contents.cards)
    apkg.addCard(front, back, {tags: ['fixture']});
  const zip = await apkg.save();
  fs.writeFileSync(path.join(__dirname, name), zip, 'binary');
}

(async () => {
  for (const [name, contents] of Object.entries(packages))
    await write(name, contents);
})();
