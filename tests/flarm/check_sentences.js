// Reads the sentences the instrument sent (argument 1) with nmea-simple and
// compares them with the ones FLARM should get for the scenario's task
// Home - North - Far - Home, whose positions come from the site file
// (argument 2) as degrees, minutes and thousandths of a minute.
'use strict';
const fs = require('fs');
const nmea = require('nmea-simple');

const [sentFile, siteFile] = process.argv.slice(2);
const text = fs.readFileSync(sentFile, 'latin1');
let failures = 0;
function fail(message) {
    console.log('FAILED: ' + message);
    failures++;
}

if (!text.endsWith('\r\n')) fail('the last sentence has no CR LF');
const lines = text.split('\r\n').slice(0, -1);
const got = [];
for (const line of lines) {
    let packet;
    try {
        packet = nmea.parseUnsafeNmeaSentence(line);
    } catch (e) {
        fail(`${line}: ${e.message}`);
        continue;
    }
    if (packet.chxOk !== true) fail(`${line}: checksum`);
    got.push(packet.talkerId + packet.originalPacketId + ',' + packet.dataFields.join(','));
}

// "DD:MM:SSH" of the site file to "DDMMmmmH" (three digits of degrees for longitudes).
function flarmCoordinate(dms, degreeDigits) {
    const m = /^(\d+):(\d+):(\d+)([NSEW])$/.exec(dms);
    const minutes = Number(m[2]) + Number(m[3]) / 60;
    const thousandths = Math.round(minutes * 1000);
    const whole = Math.floor(thousandths / 1000);
    return m[1].padStart(degreeDigits, '0') + String(whole).padStart(2, '0') +
        String(thousandths % 1000).padStart(3, '0') + m[4];
}
const points = {};
for (const line of fs.readFileSync(siteFile, 'latin1').split('\n')) {
    const m = /^P "([^"]+)",([^,]+),([^,]+),/.exec(line);
    if (m) points[m[1]] = `${flarmCoordinate(m[2], 2)},${flarmCoordinate(m[3], 3)},${m[1]}`;
}

const nullPoint = 'PFLAC,S,ADDWP,0000000N,00000000E,';
const expected = [
    'PFLAC,S,NMEAOUT,91',
    'PFLAC,S,NEWTASK,Task Declared From ZEVA KV42',
    nullPoint,
    ...['Home', 'North', 'Far', 'Home'].map((name) => 'PFLAC,S,ADDWP,' + points[name]),
    nullPoint,
    'PFLAR,0',
    'PFLAI,PILOTEVENT',
];
if (JSON.stringify(got) !== JSON.stringify(expected))
    fail(`sentences\n  got      ${JSON.stringify(got)}\n  expected ${JSON.stringify(expected)}`);
process.exit(failures === 0 ? 0 : 1);
