// Shrinks the page's scripts in place by dropping their comments and spacing, token by token
// (Debian's acorn), without renaming anything: Qt's loader and the page call each other by name.
//   node tools/web_minify.js FILE...
'use strict';
const fs = require('fs');
const acorn = require(process.env.ACORN || '/usr/share/nodejs/acorn');

// Two tokens that would run together without a space: names, numbers and keywords, or signs
// such as "+ +" and "- -" that would make another sign.
const WORD = /[\w$\\\u0080-\uffff]/;
function needsSpace(before, after) {
  const last = before[before.length - 1];
  const first = after[0];
  if (WORD.test(last) && WORD.test(first))
    return true;
  return (last === '+' || last === '-') && (first === last || first === '=')
      || (last === '/' && (first === '/' || first === '*'))
      || (last === '<' && first === '!');
}

function minify(source) {
  let out = '';
  let previousEnd = -1;
  let previous = '';
  for (const token of acorn.tokenizer(source, { ecmaVersion: 'latest', sourceType: 'script' })) {
    const piece = source.slice(token.start, token.end);
    if (previousEnd >= 0) {
      const gap = source.slice(previousEnd, token.start);
      // A line break stays where there was one: automatic semicolons depend on it.
      if (/[\n\r\u2028\u2029]/.test(gap.replace(/\/\*[^]*?\*\//g, m => (/[\n\r]/.test(m) ? '\n' : ' '))
                                          .replace(/\/\/[^\n\r]*/g, '')))
        out += '\n';
      else if (gap.length > 0 && needsSpace(previous, piece))
        out += ' ';
    }
    out += piece;
    previous = piece;
    previousEnd = token.end;
  }
  return out + '\n';
}

function shape(source) {
  const tree = acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script' });
  return JSON.stringify(tree, (key, value) => (key === 'start' || key === 'end' ? undefined : value));
}

for (const file of process.argv.slice(2)) {
  const source = fs.readFileSync(file, 'utf8');
  const small = minify(source);
  // The result must be the same program: the same syntax tree, positions aside.
  if (shape(small) !== shape(source))
    throw new Error(`${file}: the shrunk script is not the same program`);
  fs.writeFileSync(file, small);
  console.log(`  ${file}: ${source.length} -> ${small.length} characters`);
}
