"""A figure made ready to draw: painted bones and sampled clips."""

from dataclasses import dataclass, field

from . import geometry, motion
from .catalogue import add_bone
from .painter import Painter

_BONE_OPTIONS = ("turn", "scale", "alpha", "wears", "behind", "over", "outline", "light", "copies", "around", "step",
                 "stagger")


@dataclass
class Joint:
    """A bone within one clip: its parent's index, its resting channels and the samples of those that move."""

    parent: int
    rest: tuple
    tracks: dict = field(default_factory=dict)

    def at(self, frame):
        return [self.tracks[index][frame] if index in self.tracks else rest for index, rest in enumerate(self.rest)]


@dataclass
class Layer:
    """A picture carried by a joint. Light is added to what lies under it."""

    joint: int
    picture: object
    light: bool


class Figure:
    """A design's clips, by name."""

    def __init__(self, catalogue, name):
        self.name = name
        self.design = catalogue.design(name)
        self._painter = Painter(catalogue.parts, self.design.number("outline"))
        self._painted = {}
        # A clip named in lower case is only there for others to build on.
        self.clips = {clip: Clip(self, lines) for clip, lines in self.design.clips.items() if not clip[0].islower()}
        self._check()

    def paint(self, bone):
        if bone not in self._painted:
            worn = [part for slot in _slots_of(bone) for part in self.design.slots.get(slot, [])]
            self._painted[bone] = self._painter.paint(bone.children + worn, self.design.roles)
        return self._painted[bone]

    def resting_clip(self):
        return self.clips.get("Idle_Down") or next(iter(self.clips.values()))

    def _check(self):
        if not self.clips:
            raise self.design.line.error("this figure has no clip")
        worn = {slot for bone in self._painted for slot in _slots_of(bone)}
        for slot, parts in self.design.slots.items():
            if parts and slot not in worn:
                raise parts[0].error(f"no bone of {self.name} wears '{slot}'")


class Clip:
    """Joints (parents first), layers (back to front) and events (frame, text, number)."""

    def __init__(self, figure, lines):
        self.frames, self.loops = _timing(lines)
        self.joints, self.events = [], []
        self._bones, self._tracks, self._instances = figure.design.bones, {}, {}
        for line in lines:
            self._read(line)
        self._instances["root"] = [(self._add_joint("root", -1, (0, 0, 0, 1, 1, 1), 0), 0)]
        self.layers = self._stack_layers(figure)
        for (bone, _), track in self._tracks.items():
            if bone not in self._instances:
                raise track.error(f"{figure.name} has no bone '{bone}'")

    def pose(self, frame):
        """Returns (picture, matrix, alpha) for each layer that shows in a frame."""
        placed = []
        for joint in self.joints:
            *channels, alpha = joint.at(frame)
            matrix, inherited = placed[joint.parent] if joint.parent >= 0 else (geometry.IDENTITY, 1)
            placed.append((geometry.multiply(matrix, geometry.placement(*channels)), inherited * alpha))
        return [(layer.picture, *placed[layer.joint]) for layer in self.layers if placed[layer.joint][1] > 0]

    def _read(self, clip):
        if any(line.verb == "event" for line in clip.children):
            self.events = []
        for line in clip.children:
            if line.verb == "bone":
                self._bones = add_bone(self._bones, line)
            elif line.verb == "event":
                self._read_event(line)
            else:
                for bone in line.verb.split(","):
                    self._tracks.update({(bone, channel): line for channel in motion.channels_of(line)})

    def _read_event(self, line):
        frame = round(line.numbers(line.word(0))[0] * motion.FPS)
        if not 0 <= frame < self.frames:
            raise line.error("the event lies outside its clip")
        self.events.append((frame, line.word(1), line.numbers(line.words[2])[0] if len(line.words) > 2 else 0))
        self.events.sort()

    def _stack_layers(self, figure):
        """All contours lie behind all inked art, which gives the whole figure one heavy outline."""
        backdrop, contours, art = [], [], []
        for name, bone in self._bones.items():
            picture, contour = figure.paint(bone)
            for joint, _ in self._instantiate(name, ()):
                if contour and bone.number("outline", 1):
                    contours.append(Layer(joint, contour, False))
                if picture:
                    (art if contours else backdrop).append(Layer(joint, picture, bool(bone.number("light", 0))))
        return backdrop + contours + art

    def _instantiate(self, name, descendants):
        """Returns (joint, delay) for each copy of a bone."""
        if name not in self._instances:
            bone = self._bones[name]
            bone.allow(_BONE_OPTIONS)
            parent = bone.word(1)
            if name in descendants or (parent != "root" and parent not in self._bones):
                raise bone.error(f"'{parent}' cannot be this bone's parent")
            holders = self._instantiate(parent, (*descendants, name))
            self._instances[name] = [self._add_copy(bone, *holder, copy)
                                     for holder in holders for copy in range(int(bone.number("copies", 1)))]
        return self._instances[name]

    def _add_copy(self, bone, parent, delay, copy):
        if copy:
            step_x, step_y = bone.pair(bone.options.get("step", "0"))
            turn = bone.number("around", 0) * copy / bone.number("copies", 1)
            parent = self._add_joint(None, parent, (step_x * copy, step_y * copy, turn, 1, 1, 1), 0)
            delay += copy * bone.number("stagger", 0)
        at = bone.pair(bone.words[2] if len(bone.words) > 2 else "0")
        rest = (*at, bone.number("turn", 0), *bone.pair(bone.options.get("scale", "1")), bone.number("alpha", 1))
        return self._add_joint(bone.word(0), parent, rest, delay), delay

    def _add_joint(self, name, parent, rest, delay):
        joint = Joint(parent, rest)
        for index, channel in enumerate(motion.CHANNELS):
            if track := self._tracks.get((name, channel)):
                joint.tracks[index] = motion.sample(track, channel, rest[index], self.frames, self.loops, delay)
        self.joints.append(joint)
        return len(self.joints) - 1


def posed_svg(pose):
    return "".join(f'<g transform="{geometry.to_svg(matrix)}" opacity="{alpha:.3g}">{picture.svg}</g>'
                   for picture, matrix, alpha in pose)


def posed_box(pose):
    points = [point for picture, matrix, _ in pose for point in geometry.corners(picture.box, matrix)]
    return geometry.box_around(points or [(0, 0)])


def _slots_of(bone):
    return bone.options.get("wears", bone.word(0)).split(",")


def _timing(lines):
    """The last line that gives a length decides it, and whether the clip loops."""
    for line in reversed(lines):
        if len(line.words) > 1 and line.words[1] != ":":
            return max(1, round(line.numbers(line.words[1])[0] * motion.FPS)), "loop" in line.words
    raise lines[-1].error("the clip needs a length in seconds")
