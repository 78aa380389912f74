// Checks a PDA replay (see pda_replay_test.sh):
//   node pda_replay_check.js TRANSCRIPT STREAM_OUT NMEA_IN SCRIPT
// - every line the instrument wrote to its GPS stream is a sentence: GPS
//   sentences parse with nmea-simple, the instrument's own $PZVA sentences
//   have a good checksum and the field count of their kind;
// - the GPS sentences written are the ones read, in order (the PDA repeat);
// - the $PZVA sentences are the ones the transcript logged as sent;
// - PDA1 carries the altitude, climb and GPS wind the instrument printed at
//   the end of that second (the values before the second's I A / I V when
//   it was sent before them); SET the altimeter setting the script set; the
//   turnpoints are the declared task's, in order.
const fs = require('fs');
const { parseNmeaSentence } = require('nmea-simple');

const [transcriptFile, outFile, inFile, scriptFile] = process.argv.slice(2);
let failures = 0;
const fail = (text) => {
    if (failures < 20) console.log('FAILED: ' + text);
    failures++;
};

function checksumOk(line) {
    const m = /^\$([^*]*)\*([0-9A-F]{2})$/.exec(line);
    if (!m) return false;
    let sum = 0;
    for (const c of m[1]) sum ^= c.charCodeAt(0);
    return sum === parseInt(m[2], 16);
}
const body = (line) => line.slice(1, line.lastIndexOf('*'));

// Fields after the address, by kind: a list of allowed counts.
// An area of an area task adds its target and radius (14), a sector also
// its minimum radius and radials (17).
const pzvaFields = { TSK: [12], PT: [2, 9, 14, 17], PDA1: [3, 6], POLAR: [5], SET: [2] };

const sentencesOf = (text) => text.split('\r\n').map((l) => l.trim()).filter((l) => l.startsWith('$'));
const outLines = fs.readFileSync(outFile, 'latin1').split('\r\n');
if (outLines.pop() !== '') fail('the stream output does not end with CR LF');
const repeated = [], own = [];
const counts = {};
for (const line of outLines) {
    if (line.startsWith('$GP')) {
        let packet;
        try {
            packet = parseNmeaSentence(line);
        } catch (e) {
            fail(`nmea-simple: ${e.message}`);
            continue;
        }
        if (!packet.chxOk) fail(`bad checksum: ${line}`);
        repeated.push(line);
        counts[packet.sentenceId] = (counts[packet.sentenceId] || 0) + 1;
    } else if (line.startsWith('$PZVA,')) {
        if (!checksumOk(line)) fail(`bad checksum: ${line}`);
        const fields = body(line).split(',').slice(1);
        const allowed = pzvaFields[fields[0]];
        if (!allowed) fail(`unknown sentence: ${line}`);
        else if (!allowed.includes(fields.length)) fail(`${fields.length} fields: ${line}`);
        own.push(line);
        counts[fields[0]] = (counts[fields[0]] || 0) + 1;
    } else {
        fail(`not a sentence: ${JSON.stringify(line)}`);
    }
}

const read = sentencesOf(fs.readFileSync(inFile, 'latin1'));
if (repeated.length !== read.length) fail(`${repeated.length} GPS sentences repeated, ${read.length} read`);
for (let i = 0; i < Math.min(read.length, repeated.length); i++)
    if (read[i] !== repeated[i]) {
        fail(`repeat ${i}: ${repeated[i]} instead of ${read[i]}`);
        break;
    }

// The transcript: sentences logged as sent, commands and printed variables.
const transcript = fs.readFileSync(transcriptFile, 'latin1').split('\n');
const logged = [];
const printed = [];  // per second: {variable: value or null}
const pda1 = [];     // {second, afterIA, afterIV, afterPrints, fields}
let second = -1, afterIA = false, afterIV = false, afterPrints = false;
for (const line of transcript) {
    let m;
    if (line === 'T 1') {
        second++;
        afterIA = afterIV = afterPrints = false;
        printed[second] = {};
    } else if (line.startsWith('I A ')) afterIA = true;
    else if (line.startsWith('I V ')) afterIV = true;
    else if ((m = /^; (\w+) = (-?\d+|BIG_AMNT)$/.exec(line)) && second >= 0) {
        printed[second][m[1]] = m[2] === 'BIG_AMNT' ? null : Number(m[2]);
        afterPrints = true;
    } else if ((m = /^; Send to GPS: (.*)$/.exec(line))) {
        logged.push(m[1]);
        if (m[1].startsWith('$PZVA,PDA1,') && second >= 1)
            pda1.push({ second, afterIA, afterIV, afterPrints, fields: body(m[1]).split(',').slice(2) });
    }
}
if (logged.length !== own.length) fail(`${own.length} own sentences written, ${logged.length} logged`);
for (let i = 0; i < Math.min(logged.length, own.length); i++)
    if (logged[i] !== own[i]) {
        fail(`sentence ${i}: written ${own[i]}, logged ${logged[i]}`);
        break;
    }

// C integer division and the instrument's formats.
const div = (v, d) => (v === null || v === undefined ? '' : String(Math.trunc(v / d)));
let compared = 0, withWind = 0;
pda1.forEach((p, i) => {
    if (p.afterPrints) {
        fail(`a PDA1 sentence in second ${p.second} after the prints`);
        return;
    }
    const altitudeAt = printed[p.afterIA ? p.second : p.second - 1];
    const climbAt = printed[p.afterIV ? p.second : p.second - 1];
    const want = [div(altitudeAt.altitude, 100),
                  climbAt.true_climb === null ? '' : (climbAt.true_climb / 10000).toFixed(2)];
    const last = i + 1 === pda1.length || pda1[i + 1].second !== p.second;
    const got = p.fields.slice(0, 2);
    if (last) {
        const w = printed[p.second];
        if (w.gpsWind_curDirection !== null && w.gpsWind_curStrength !== null) {
            want.push(div(w.gpsWind_curDirection, 100), div(w.gpsWind_curStrength, 2777),
                      div(w.gpsWind_confidence, 1000));
            withWind++;
        }
        got.push(...p.fields.slice(2));
    }
    // toFixed rounds halves away from zero, printf to even: allow the last digit.
    const climbClose = Math.abs(Number(got[1]) - Number(want[1])) <= 0.0100001;
    if (got[0] !== want[0] || !climbClose || got.slice(2).join() !== want.slice(2).join())
        fail(`second ${p.second}: PDA1 ${p.fields.join()} but the instrument had ${want.join()}`);
    compared++;
});

const script = fs.readFileSync(scriptFile, 'latin1').split('\n');
const setting = script.filter((l) => l.startsWith(': alt_setting ')).map((l) => Number(l.split(' ')[2])).pop();
const sets = own.filter((l) => l.startsWith('$PZVA,SET,')).map((l) => body(l).split(',')[2]);
if (sets.pop() !== (setting / 100).toFixed(1).padStart(6)) fail(`last SET is not ${setting / 100}`);

const task = (script.find((l) => l.startsWith('! Task: ')) || '').slice(8).trim().split(/\s+/);
const points = own.filter((l) => /^\$PZVA,PT,\d+,/.test(l)).map((l) => body(l).split(',')[3]);
const firstSent = points.slice(0, task.length);
if (firstSent.join(' ') !== task.join(' ')) fail(`turnpoints ${firstSent.join(' ')}, declared ${task.join(' ')}`);

if (compared < 1000 || withWind < 100) fail(`only ${compared} PDA1 sentences compared, ${withWind} with wind`);
console.log(`${outLines.length} sentences: ${JSON.stringify(counts)}; ${compared} PDA1 compared (${withWind} with wind)`);
process.exit(failures > 0 ? 1 : 0);
