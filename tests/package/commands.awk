# Prints the words that stand where a command does in a bash script, one a
# line: strings, expansions, arithmetic and comments are taken out, and a
# new command starts at each | ; & ( ) { } `, at $( and at each line's start.
function out(c) { buf = buf c }
function cut() { print buf; buf = "" }
# Skips from i (just past an opening "((" or "$((") to past the matching "))".
function skip_arith(line, i,    depth, c) {
  depth = 2
  for (; i <= length(line) && depth > 0; i++) {
    c = substr(line, i, 1)
    if (c == "(") depth++
    else if (c == ")") depth--
  }
  return i
}
BEGIN { state = "code"; n = 0; depth[0] = 0 }
{
  line = $0
  if (state == "code") cut()
  for (i = 1; i <= length(line); i++) {
    c = substr(line, i, 1); next2 = substr(line, i, 2); prev = i > 1 ? substr(line, i - 1, 1) : " "
    if (state == "sq") {
      if (ansi && c == "\\") { i++; continue }
      if (c == "'") state = ret
      continue
    }
    if (state == "dq") {
      if (c == "\\") { i++; continue }
      if (c == "\"") { state = "code"; continue }
      if (substr(line, i, 3) == "$((") { i = skip_arith(line, i + 3) - 1; continue }
      if (next2 == "$(") { n++; back[n] = "dq"; depth[n] = 0; state = "code"; i++; cut(); continue }
      continue
    }
    # code
    if (c == "#" && prev ~ /[ \t;]/) break
    if (c == "\\") { i++; out(" "); continue }
    if (next2 == "$'") { state = "sq"; ret = "code"; ansi = 1; i++; out("%"); continue }
    if (c == "'") { state = "sq"; ret = "code"; ansi = 0; out("%"); continue }
    if (c == "\"") { state = "dq"; out("%"); continue }
    if (substr(line, i, 3) == "$((") { i = skip_arith(line, i + 3) - 1; out("%"); continue }
    if (next2 == "((") { i = skip_arith(line, i + 2) - 1; continue }
    if (next2 == "$(") { n++; back[n] = "code"; depth[n] = 0; i++; cut(); continue }
    if (next2 == "${") {
      for (d = 0; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "{") d++
        else if (c == "}" && --d == 0) break
      }
      out("%"); continue
    }
    if (c == "$") {
      while (substr(line, i + 1, 1) ~ /[A-Za-z0-9_]/) i++
      out("%"); continue
    }
    # An array's elements (a=(x y)) are words, not commands.
    if (c == "(" && prev == "=") { n++; back[n] = "code"; depth[n] = 0; array[n] = 1; continue }
    if (c == "(") { depth[n]++; cut(); continue }
    if (c == ")") {
      if (n > 0 && depth[n] == 0) {
        state = back[n]; if (array[n]) { array[n] = 0; n--; continue }
        n--; if (state == "code") cut(); continue
      }
      if (depth[n] > 0) { depth[n]--; cut(); continue }
      # A ")" that closes nothing ends a pattern of a case: no command.
      buf = ""; continue
    }
    if (c ~ /[|;&{}`]/) { cut(); continue }
    out(c)
  }
  if (state == "code") cut()
}
END { cut() }
