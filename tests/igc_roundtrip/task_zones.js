// When a real flight meets the zones of its declared task, computed here
// on the WGS-84 ellipsoid (geographiclib-geodesic) from the IGC file's own
// fixes and C records and the zone types and sizes the replay script sets:
// the first start-line crossing (armed behind the line within half its
// length of the start point, then past it), then each turnpoint cylinder
// entered in order, then the finish cylinder.
//   node task_zones.js FLIGHT.igc REPLAY.tst
// Prints the first fix ("first SECONDS 0"), then one line per event:
// "start|turnpoint N|finish SECONDS_OF_DAY FIX_INTERVAL".
'use strict';
const fs = require('fs');
const IGCParser = require('igc-parser');
const { Geodesic } = require('geographiclib-geodesic');
const geod = Geodesic.WGS84;

const [igcPath, scriptPath] = process.argv.slice(2);
const flight = IGCParser.parse(fs.readFileSync(igcPath, 'latin1'), { lenient: true });
// The instrument's defaults where the replay sets nothing.
const settings = {
  datalog_startNotifyType: 1, datalog_startNotifySize: 804670, datalog_TPnotifyType: 1,
  datalog_TPnotifySize: 50000, datalog_finishNotifyType: 1, datalog_finishNotifySize: 804670,
};
for (const line of fs.readFileSync(scriptPath, 'latin1').split(/\r?\n/)) {
  const m = line.match(/^: (datalog_\w+) (-?\d+)$/);
  if (m) settings[m[1]] = Number(m[2]);
}
// The C records: take-off, start, turnpoints, finish, landing.
const points = flight.task.points.slice(1, -1);
const start = points[0], finish = points[points.length - 1], turnpoints = points.slice(1, -1);
const cm = (v) => v / 100;  // instrument sizes are centimetres
const inverse = (a, lat, lon) => geod.Inverse(a.latitude, a.longitude, lat, lon);
const legAzimuth = geod.Inverse(start.latitude, start.longitude, points[1].latitude, points[1].longitude).azi1;
const secondOf = (f) => { const [h, m, s] = f.time.split(':').map(Number); return h * 3600 + m * 60 + s; };

const fixes = flight.fixes;
const gapAt = (i) => Math.max(i > 0 ? secondOf(fixes[i]) - secondOf(fixes[i - 1]) : 0,
                              i + 1 < fixes.length ? secondOf(fixes[i + 1]) - secondOf(fixes[i]) : 0);
const out = [`first ${secondOf(fixes[0])} 0`];
let i = 0;
if (settings.datalog_startNotifyType === 1) {
  // Armed inside the cylinder, started on leaving it.
  const radius = cm(settings.datalog_startNotifySize);
  let armed = false;
  for (; i < fixes.length; i++) {
    const inside = inverse(start, fixes[i].latitude, fixes[i].longitude).s12 < radius;
    if (inside) armed = true;
    else if (armed) { out.push(`start ${secondOf(fixes[i])} ${gapAt(i)}`); break; }
  }
} else if (settings.datalog_startNotifyType === 3) {
  const half = cm(settings.datalog_startNotifySize) / 2;
  let armed = false;
  for (; i < fixes.length; i++) {
    const g = inverse(start, fixes[i].latitude, fixes[i].longitude);
    const along = g.s12 * Math.cos((g.azi1 - legAzimuth) * Math.PI / 180);
    if (g.s12 > half) armed = false;
    else if (along < 0 && !armed) armed = true;
    else if (along > 0 && armed) { out.push(`start ${secondOf(fixes[i])} ${gapAt(i)}`); break; }
  }
}
if (settings.datalog_TPnotifyType === 1) {
  const radius = cm(settings.datalog_TPnotifySize);
  turnpoints.forEach((tp, n) => {
    for (; i < fixes.length; i++) {
      if (inverse(tp, fixes[i].latitude, fixes[i].longitude).s12 <= radius) {
        out.push(`turnpoint ${n + 1} ${secondOf(fixes[i])} ${gapAt(i)}`);
        return;
      }
    }
  });
}
if (settings.datalog_finishNotifyType === 1) {
  const radius = cm(settings.datalog_finishNotifySize);
  for (; i < fixes.length; i++) {
    if (inverse(finish, fixes[i].latitude, fixes[i].longitude).s12 < radius) {
      out.push(`finish ${secondOf(fixes[i])} ${gapAt(i)}`);
      break;
    }
  }
}
console.log(out.join('\n'));
