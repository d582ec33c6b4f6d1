"""embed.py OUTPUT BASE FILE...: writes a source file that holds the files, named by their path below BASE."""
import sys
from pathlib import Path

output, base, *files = map(Path, sys.argv[1:])
rows = []
for file in sorted(files):
    content = file.read_bytes()
    literal = "".join(f"\\{byte:03o}" for byte in content)
    rows.append(f'        {{"{file.relative_to(base)}", {{"{literal}", {len(content)}}}}},\n')

output.write_text(
    '#include "base/EmbeddedFiles.h"\n\n'
    "std::span<const standin::EmbeddedFile> standin::EmbeddedFiles() {\n"
    "    static constexpr EmbeddedFile kFiles[] = {\n" + "".join(rows) + "    };\n"
    "    return kFiles;\n"
    "}\n"
)
