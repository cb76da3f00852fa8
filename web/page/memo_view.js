// Shows a large text (a large message or its hex text) without laying it all
// out: a textarea lays out the whole of its text whenever it is shown, about
// a second for each few Mi characters, while this view lays out only the rows
// on screen. Every character is as wide as the next in its font, so where a
// row starts is plain arithmetic: a line of the text takes ceil(length /
// columns) rows. A row is cut at the view's edge, never between the two halves
// of a surrogate pair.
'use strict';

class LargeTextView {
  // Past this height a browser stops drawing a box: the scroll range is scaled.
  static kMaxHeight = 8000000;

  constructor(element) {
    this.element = element;
    this.height = element.querySelector('.memo-height');
    this.rows = element.querySelector('.memo-rows');
    this.text = '';
    this.lineStarts = [0];
    this.rowStarts = [0];  // the first row of each line
    this.columns = 1;
    this.rowHeight = 20;
    element.addEventListener('scroll', () => this.render());
    new ResizeObserver(() => this.layout()).observe(element);
  }

  // Shows the text (line breaks as LF, as the textarea keeps them) from its start.
  show(text) {
    this.text = text;
    this.lineStarts = [0];
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) this.lineStarts.push(at + 1);
    this.element.scrollTop = 0;
    this.layout();
  }

  clear() {
    this.text = '';
    this.lineStarts = [0];
    this.rows.replaceChildren();
  }

  lineEnd(line) {
    return line + 1 < this.lineStarts.length ? this.lineStarts[line + 1] - 1 : this.text.length;
  }

  // Columns from the view's width and the font's character width, then the rows of every line.
  layout() {
    if (this.element.hidden || this.element.clientWidth === 0) return;
    const line = document.createElement('div');
    const probe = line.appendChild(document.createElement('span'));
    probe.textContent = '0'.repeat(64);
    this.rows.replaceChildren(line);
    const width = probe.getBoundingClientRect().width / 64;
    this.rowHeight = line.getBoundingClientRect().height || 20;
    this.columns = Math.max(1, Math.floor(this.rows.clientWidth / width));
    this.rowStarts = new Array(this.lineStarts.length + 1);
    let row = 0;
    for (let line = 0; line < this.lineStarts.length; ++line) {
      this.rowStarts[line] = row;
      row += Math.max(1, Math.ceil((this.lineEnd(line) - this.lineStarts[line]) / this.columns));
    }
    this.rowStarts[this.lineStarts.length] = row;
    this.totalRows = row;
    this.height.style.height = Math.min(row * this.rowHeight, LargeTextView.kMaxHeight) + 'px';
    this.render();
  }

  // The first row on screen, and where the view draws it. When the text is
  // taller than a browser draws, the scroll range maps onto the rows, scaled.
  firstRow() {
    const top = this.element.scrollTop;
    if (this.totalRows * this.rowHeight <= LargeTextView.kMaxHeight) {
      const row = Math.floor(top / this.rowHeight);
      return [row, row * this.rowHeight];
    }
    const visible = Math.ceil(this.element.clientHeight / this.rowHeight);
    const range = Math.max(1, this.element.scrollHeight - this.element.clientHeight);
    const rows = Math.max(0, this.totalRows - visible + 1);
    return [Math.min(rows, Math.floor((top / range) * rows)), top];
  }

  // The line that holds a row: the last line that starts at or before it.
  lineOfRow(row) {
    let low = 0;
    let high = this.lineStarts.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (this.rowStarts[middle] <= row) low = middle;
      else high = middle - 1;
    }
    return low;
  }

  // The offset in the text where a row starts, and where it ends.
  rowSpan(row) {
    const line = this.lineOfRow(row);
    const end = this.lineEnd(line);
    let from = this.lineStarts[line] + (row - this.rowStarts[line]) * this.columns;
    let to = Math.min(end, from + this.columns);
    // A pair cut at the edge stays whole in the row where it starts.
    if (from > this.lineStarts[line] && isLowSurrogate(this.text.charCodeAt(from))) ++from;
    if (to < end && isLowSurrogate(this.text.charCodeAt(to))) ++to;
    return [from, Math.max(from, to)];
  }

  render() {
    if (this.element.hidden) return;
    const [first, top] = this.firstRow();
    const count = Math.ceil(this.element.clientHeight / this.rowHeight) + 1;
    const rows = [];
    for (let row = first; row < Math.min(this.totalRows, first + count); ++row) {
      const [from, to] = this.rowSpan(row);
      const div = document.createElement('div');
      div.textContent = this.text.slice(from, to);
      rows.push(div);
    }
    this.rows.replaceChildren(...rows);
    this.rows.style.top = top + 'px';
    if (this.wholeSelected()) window.getSelection().selectAllChildren(this.rows);
  }

  // The whole text selected (Ctrl+A): the rows on screen hold the browser's
  // selection, so that Ctrl+C and Ctrl+X reach the page's copy and cut.
  selectWhole(on) {
    this.element.classList.toggle('all-selected', on);
    if (on) window.getSelection().selectAllChildren(this.rows);
  }

  wholeSelected() {
    return this.element.classList.contains('all-selected');
  }

  // The offset in the text of the character at a point of the view (a click).
  offsetAt(clientX, clientY) {
    const box = this.rows.getBoundingClientRect();
    const row = this.firstRow()[0] + Math.floor((clientY - box.top) / this.rowHeight);
    if (row >= this.totalRows) return this.text.length;
    const [from, to] = this.rowSpan(Math.max(0, row));
    const column = Math.round(((clientX - box.left) / box.width) * this.columns);
    return Math.min(to, from + Math.max(0, column));
  }

  scrollToEnd() {
    this.element.scrollTop = this.element.scrollHeight;
  }
}

function isLowSurrogate(unit) {
  return unit >= 0xdc00 && unit <= 0xdfff;
}
