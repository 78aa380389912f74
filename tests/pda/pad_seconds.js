// Adds EXTRA bytes of blanks to each second of a replay NMEA file (a 60-byte
// lead, then 240 bytes a second), so that the sentences are still read in
// their second when each second has more cycles.
//   node pad_seconds.js FILE EXTRA
const fs = require('fs');
const [file, extraText] = process.argv.slice(2);
const extra = Number(extraText);
const data = fs.readFileSync(file);
const lead = 60, second = 240;
if ((data.length - lead) % second !== 0) {
    console.error(`${file}: ${data.length} bytes is not a lead and whole seconds`);
    process.exit(1);
}
const pad = Buffer.from(' '.repeat(extra - 2) + '\r\n');
const parts = [data.subarray(0, lead)];
for (let at = lead; at < data.length; at += second) parts.push(data.subarray(at, at + second), pad);
process.stdout.write(Buffer.concat(parts));
