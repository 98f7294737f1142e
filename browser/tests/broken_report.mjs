// Sets the two runs of browser/tests/broken.sh side by side: for each fault of the
// broken page, the checks that claim to cover it, each of which must pass on the
// real page and fail on the broken one. Exits 1 when one does not, or when the
// real page fails any check. Usage: node broken_report.mjs real.json broken.json
import fs from 'node:fs';

const [realFile, brokenFile] = process.argv.slice(2);
const real = JSON.parse(fs.readFileSync(realFile, 'utf8')).results;
const broken = JSON.parse(fs.readFileSync(brokenFile, 'utf8')).results;
const FAULTS = {
  swipes: 'every swipe reversed',
  canvas: 'the canvas half the screen wide',
  error: 'a game error logged (console.warn)',
  save: 'saves lost on a close (no journal, no last copy, a late copy)',
  button: 'the menu\'s play button drawn a third of its size',
};
// Where a check's message names the fault itself, that part is shown too.
const MARKS = { button: /btnJogar drawn [^;]*?tapped [0-9.x]+/, swipes: /a swipe \S+ from [^;]*/ };
const short = (t) => (t && t.length > 240 ? t.slice(0, 240) + '...' : t || '');
let bad = 0;
const realFails = real.filter((r) => r.status === 'fail');
console.log(`the real page: ${real.filter((r) => r.status === 'ok').length} passed, ${realFails.length} failed`);
for (const r of realFails) console.log(`  FAIL ${r.label}: ${short(r.why)}`);
bad += realFails.length;
for (const [fault, what] of Object.entries(FAULTS)) {
  console.log(`\n${what}:`);
  const claims = broken.filter((r) => r.covers.includes(fault));
  if (!claims.length) { console.log('  no check claims it'); bad++; continue; }
  for (const b of claims) {
    const r = real.find((x) => x.label === b.label) || { status: 'missing' };
    const verdict = r.status === 'ok' && b.status === 'fail' ? 'caught' : 'NOT CAUGHT';
    if (verdict !== 'caught') bad++;
    console.log(`  ${verdict.padEnd(10)} ${b.label}\n             real: ${r.status}; broken: ${b.status}` +
                (b.why ? `: ${short(b.why)}` : ''));
    const mark = MARKS[fault] && b.why && b.why.match(MARKS[fault]);
    if (mark) console.log(`             the fault itself: ${mark[0]}`);
  }
}
console.log(bad ? `\nbroken page: ${bad} problems` : '\nbroken page: every claimed fault caught; the real page passes all');
process.exit(bad ? 1 : 0);
