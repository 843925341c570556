"""The seeker's thought bubble, with the pupil she is looking for: eyes open, and laughing."""

PUPILS = "../../shared/pupils.svg"
# In the order of the pictures' numbers: who it is, and the colours of the rim and of the ground behind her.
WANTED = [("poko", "#ffd447", "#fff3c4"), ("mini", "#56c8a8", "#c9f1e4"),
          ("sweety", "#b287f0", "#eadcff"), ("mike", "#43b0e8", "#d2eeff")]
# It stays below 210, because Poko peeks just above it.
CLOUD = ("M96 50c-2-34 36-46 54-32c14-18 46-18 58 0c22-14 56 2 52 32c26 8 30 40 14 56c16 20 6 50-18 54c0 30-32 42-52 30"
         "c-14 18-44 18-56 0c-22 12-54 0-52-30c-26-4-34-36-16-54c-18-18-10-50 16-56z")


def bubble(name, rim, ground, face):
    return f"""
        <svg xmlns="http://www.w3.org/2000/svg" width="290" height="210">
          <style>@import url(../../shared/palette.css);</style>
          <clipPath id="window"><ellipse cx="177" cy="104" rx="88" ry="84"/></clipPath>
          <g class="white ink" style="stroke-width:4">
            <ellipse cx="22" cy="198" rx="9" ry="8"/><ellipse cx="54" cy="178" rx="16" ry="14"/><path d="{CLOUD}"/>
          </g>
          <ellipse cx="177" cy="104" rx="88" ry="84" fill="{ground}" stroke="{rim}" stroke-width="5"/>
          <g clip-path="url(#window)"><use href="{PUPILS}#{name}" transform="translate(177 280) scale(.58)"/></g>
          <use href="{PUPILS}#{name}-{face}" transform="translate(177 280) scale(.58) translate(0 -320)"/>
          <g transform="translate(260 172)">
            <ellipse class="coral ink-fine" rx="23" ry="25"/><circle class="white" cy="14" r="3.8"/>
            <path d="M-8-8q0-8 8-8t8 7q0 5-8 9v4" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
          </g>
        </svg>"""


def pictures():
    for number, pupil in enumerate(WANTED, 1):
        for frame, face in enumerate(("head", "laughing"), 1):
            yield f"phase10_popup_char{number}_{frame}.png", bubble(*pupil, face)
