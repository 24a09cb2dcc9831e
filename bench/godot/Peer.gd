# desktop_bench's peer: a scene built like the game's lab, drawn by Godot 3 the way the lab is drawn.
#   The room: floor, back wall, a window column, two shelves of bottles and books, the counter.
#   Three dinosaurs of primitives (body, belly, head, snout, eyes, arms, legs, feet, tail), each on a
#   see-through blob shadow; the stat board with its five bars, the syringe (see-through barrel), four
#   containers (see-through glass, liquid, cork) and the start pad on a see-through ring; one sun, a sky.
#   The interface: the COMMON / EPIC switch, the settings button, the level pill, the outlined hint, the
#   version line, and the stat board's and the locked containers' labels, in the game's display face.
# The 3D view is drawn into its own target of --view pixels (default: the window) with --msaa samples and
# filtered up into the window when it is smaller; the interface is drawn at the window's size over it, as
# the game does. Frames are timed from one to the next; after the last one it prints one line in
# desktop_bench's form and quits.
# Arguments after "--": --frames=N, --settle=N, --view=WxH, --msaa=0|2|4|8, --shot=FILE (the last frame).
extends Node

const WINDOW = Vector2(720, 1280)
const FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
# Curved primitives about as finely divided as the game's.
const SEGMENTS = 24
const RINGS = 12

var frames = 600
var settle = 120
var view_size = WINDOW
var msaa = 0
var shot = ""
var times = []
var last = 0
var seen = 0
var draws = 0
var vertices = 0
var world_root
var layer

func _ready():
	for a in OS.get_cmdline_args():
		if a.begins_with("--frames="):
			frames = int(a.substr(9))
		elif a.begins_with("--settle="):
			settle = int(a.substr(9))
		elif a.begins_with("--view="):
			var wh = a.substr(7).split("x")
			view_size = Vector2(int(wh[0]), int(wh[1]))
		elif a.begins_with("--msaa="):
			msaa = int(a.substr(7))
		elif a.begins_with("--shot="):
			shot = a.substr(7)
	world_root = make_view()
	build_world()
	build_ui()

func msaa_mode(samples):
	match samples:
		2: return Viewport.MSAA_2X
		4: return Viewport.MSAA_4X
		8: return Viewport.MSAA_8X
	return Viewport.MSAA_DISABLED

# At the window's size the 3D view goes straight into the window (the cheapest way Godot has); smaller,
# it is drawn into a viewport of its own and filtered up, like the game's lower-resolution view.
func make_view():
	if view_size == WINDOW:
		get_viewport().msaa = msaa_mode(msaa)
		return self
	var viewport = Viewport.new()
	viewport.size = view_size
	viewport.msaa = msaa_mode(msaa)
	viewport.hdr = false
	viewport.render_target_update_mode = Viewport.UPDATE_ALWAYS
	add_child(viewport)
	var picture = TextureRect.new()
	picture.texture = viewport.get_texture()
	picture.texture.flags = Texture.FLAG_FILTER
	picture.expand = true
	picture.stretch_mode = TextureRect.STRETCH_SCALE
	picture.flip_v = true
	picture.rect_size = WINDOW
	var below = CanvasLayer.new()
	below.layer = -1
	add_child(below)
	below.add_child(picture)
	return viewport

# [SECTION] world

var cube
var sphere
var cylinder
var disc

func material(color, lit = true):
	var m = SpatialMaterial.new()
	m.albedo_color = color
	if color.a < 1.0:
		m.flags_transparent = true
	if not lit:
		m.flags_unshaded = true
	return m

func add(mesh, color, at, scale = Vector3.ONE, lit = true):
	var node = MeshInstance.new()
	node.mesh = mesh
	node.material_override = material(color, lit)
	node.translation = at
	node.scale = scale
	world_root.add_child(node)

func make_meshes():
	cube = CubeMesh.new()
	cube.size = Vector3.ONE
	sphere = SphereMesh.new()
	sphere.radius = 0.5
	sphere.height = 1.0
	sphere.radial_segments = SEGMENTS
	sphere.rings = RINGS
	cylinder = CylinderMesh.new()
	cylinder.top_radius = 0.5
	cylinder.bottom_radius = 0.5
	cylinder.height = 1.0
	cylinder.radial_segments = SEGMENTS
	cylinder.rings = 1
	disc = CylinderMesh.new()
	disc.top_radius = 0.5
	disc.bottom_radius = 0.5
	disc.height = 0.01
	disc.radial_segments = SEGMENTS
	disc.rings = 1

func build_world():
	make_meshes()
	var env = Environment.new()
	env.background_mode = Environment.BG_SKY
	env.background_sky = ProceduralSky.new()
	env.ambient_light_color = Color(0.55, 0.6, 0.7)
	var world = WorldEnvironment.new()
	world.environment = env
	world_root.add_child(world)
	var sun = DirectionalLight.new()
	sun.rotation_degrees = Vector3(-55, 30, 0)
	world_root.add_child(sun)
	var camera = Camera.new()
	camera.translation = Vector3(0.0, 6.0, 13.0)
	camera.rotation_degrees = Vector3(-20, 0, 0)
	camera.fov = 60
	camera.current = true
	world_root.add_child(camera)
	room()
	for i in range(3):
		var x = [-3.2, 0.0, 3.0][i]
		var z = [-1.5, 0.3, -1.5][i]
		var colors = [Color(0.3, 0.55, 0.95), Color(0.45, 0.9, 0.35), Color(0.7, 0.45, 0.3)]
		dinosaur(Vector3(x, 0.0, z), colors[i], 1.0 if i == 1 else 0.8)
	stat_board()
	syringe()
	for i in range(4):
		container(Vector3(0.0 + i * 1.25, 1.3, 2.6), [Color(1.0, 0.85, 0.5), Color(0.55, 0.8, 1.0),
			Color(0.6, 0.6, 0.6), Color(0.6, 0.6, 0.6)][i])
	add(disc, Color(0.9, 0.2, 0.2, 0.45), Vector3(0, 0.3, 5.0), Vector3(2.6, 1, 2.6))
	add(cylinder, Color(0.95, 0.25, 0.25), Vector3(0, 0.55, 5.0), Vector3(1.6, 0.5, 1.6))

func room():
	add(cube, Color(0.8, 0.9, 0.97), Vector3(0, -0.5, 6), Vector3(20, 0.5, 24))
	add(cube, Color(0.65, 0.87, 1.0), Vector3(0, 4, -4), Vector3(14, 8, 0.5))
	add(cube, Color(0.55, 0.8, 1.0), Vector3(0.3, 4, -3.7), Vector3(1.6, 8, 0.2))
	add(cube, Color(0.9, 0.95, 1.0), Vector3(0, 1.6, -3.6), Vector3(14, 0.1, 0.6))
	for side in [-1, 1]:
		add(cube, Color(1, 1, 1), Vector3(side * 3.6, 4.3, -3.3), Vector3(4.2, 0.12, 0.8))
		var bottles = [Color(1.0, 0.85, 0.1), Color(0.95, 0.3, 0.6), Color(0.6, 0.3, 0.95), Color(1.0, 0.55, 0.1)]
		for b in range(4):
			add(sphere, bottles[b], Vector3(side * 3.6 - 1.6 + b * 1.05, 4.7, -3.3), Vector3(0.45, 0.45, 0.45))
		for b in range(3):
			add(cube, [Color(0.9, 0.2, 0.3), Color(0.3, 0.4, 0.95), Color(0.2, 0.8, 0.5)][b],
				Vector3(side * 3.6 + 0.2 + b * 0.2, 4.75, -3.3), Vector3(0.16, 0.75, 0.5))
	add(cube, Color(0.35, 0.4, 0.78), Vector3(0, 0.7, 2.6), Vector3(14, 0.4, 1.4))
	add(cube, Color(0.27, 0.31, 0.64), Vector3(0, 0.1, 2.6), Vector3(14, 0.8, 1.4))

func dinosaur(at, color, size):
	var cream = Color(0.98, 0.95, 0.82)
	var dark = Color(0.08, 0.08, 0.12)
	add(disc, Color(0.0, 0.1, 0.25, 0.25), at + Vector3(0, 0.02, 0), Vector3(2.4, 1, 1.8) * size)
	add(sphere, color, at + Vector3(0, 1.6, 0) * size, Vector3(1.8, 1.6, 1.5) * size)
	add(sphere, cream, at + Vector3(-0.3, 1.4, 0.55) * size, Vector3(1.0, 0.9, 0.5) * size)
	add(sphere, color, at + Vector3(-0.7, 2.9, 0.2) * size, Vector3(1.1, 1.0, 1.0) * size)
	add(sphere, color, at + Vector3(-1.2, 2.7, 0.5) * size, Vector3(0.8, 0.6, 0.7) * size)
	for side in [-1, 1]:
		add(sphere, dark, at + Vector3(-0.8 + side * 0.3, 3.15, 0.65) * size, Vector3(0.14, 0.18, 0.1) * size)
		add(sphere, color, at + Vector3(side * 0.9, 1.8, 0.4) * size, Vector3(0.3, 0.5, 0.3) * size)
		add(cylinder, color, at + Vector3(side * 0.45, 0.45, 0) * size, Vector3(0.45, 0.9, 0.45) * size)
		add(sphere, color, at + Vector3(side * 0.45, 0.1, 0.15) * size, Vector3(0.5, 0.25, 0.6) * size)
	add(sphere, color, at + Vector3(1.1, 1.1, -0.6) * size, Vector3(0.6, 0.5, 1.0) * size)

func stat_board():
	add(cube, Color(0.95, 0.75, 0.1), Vector3(1.5, 2.9, 0.9), Vector3(2.2, 2.2, 0.06))
	add(cube, Color(0.12, 0.36, 0.26), Vector3(1.5, 2.9, 0.94), Vector3(2.05, 2.05, 0.06))
	for i in range(5):
		add(cube, Color(1, 1, 1), Vector3(1.95, 3.45 - i * 0.32, 0.98), Vector3(0.9, 0.14, 0.02))
		add(cube, Color(0.25, 0.85, 0.4), Vector3(1.7, 3.45 - i * 0.32, 0.99), Vector3(0.35, 0.12, 0.02))

func syringe():
	add(cylinder, Color(0.92, 0.96, 1.0, 0.55), Vector3(3.0, 3.0, 1.0), Vector3(0.45, 1.5, 0.45))
	add(cylinder, Color(0.85, 0.85, 0.9), Vector3(3.0, 4.1, 1.0), Vector3(0.12, 0.8, 0.12))
	add(cylinder, Color(0.8, 0.8, 0.85), Vector3(3.0, 1.9, 1.0), Vector3(0.04, 0.7, 0.04))

func container(at, liquid):
	add(cylinder, liquid, at + Vector3(0, -0.1, 0), Vector3(0.85, 1.0, 0.85))
	add(cylinder, Color(0.75, 0.35, 0.2), at + Vector3(0, 0.75, 0), Vector3(0.85, 0.15, 0.85))
	add(cylinder, Color(0.85, 0.92, 1.0, 0.35), at, Vector3(1.0, 1.4, 1.0))

# [SECTION] interface

var font

func make_font(size, outline = 0):
	var data = DynamicFontData.new()
	data.font_path = FONT
	var f = DynamicFont.new()
	f.font_data = data
	f.size = size
	if outline > 0:
		f.outline_size = outline
		f.outline_color = Color(0.05, 0.15, 0.45)
	return f

func box(color, radius, shadow = 0):
	var style = StyleBoxFlat.new()
	style.bg_color = color
	style.set_corner_radius_all(radius)
	if shadow > 0:
		style.shadow_size = shadow
		style.shadow_color = Color(0.0, 0.1, 0.4, 0.5)
		style.shadow_offset = Vector2(0, shadow)
	return style

func panel(color, at, size, radius, shadow = 0):
	var p = Panel.new()
	p.add_stylebox_override("panel", box(color, radius, shadow))
	p.rect_position = at
	p.rect_size = size
	layer.add_child(p)

func button(text, at, size, color, text_font):
	var b = Button.new()
	for state in ["normal", "hover", "pressed", "focus"]:
		b.add_stylebox_override(state, box(color, int(size.y / 2), 6))
	b.text = text
	b.add_font_override("font", text_font)
	b.rect_position = at
	b.rect_size = size
	layer.add_child(b)

func label(text, at, text_font, color = Color(1, 1, 1)):
	var l = Label.new()
	l.text = text
	l.add_font_override("font", text_font)
	l.add_color_override("font_color", color)
	l.rect_position = at
	layer.add_child(l)

func build_ui():
	layer = CanvasLayer.new()
	add_child(layer)
	var big = make_font(40)
	var small = make_font(14)
	panel(Color(0.1, 0.2, 0.5), Vector2(28, 40), Vector2(320, 86), 43)
	button("COMMON", Vector2(36, 48), Vector2(154, 70), Color(0.0, 0.5, 1.0), make_font(28))
	label("EPIC", Vector2(232, 64), make_font(28))
	button("", Vector2(602, 40), Vector2(90, 90), Color(0.0, 0.45, 0.95), big)
	button("LEVEL 1", Vector2(230, 166), Vector2(260, 76), Color(0.0, 0.55, 1.0), big)
	label("TAP THE DNA", Vector2(162, 278), make_font(56, 4))
	label("VERSION 0.1.0", Vector2(285, 1226), make_font(20), Color(0.1, 0.2, 0.4))
	for i in range(5):
		label(["Strength", "Climb", "Swim", "Fly", "Run"][i], Vector2(428, 484 + i * 24), small)
	for x in [554, 656]:
		label("UNLOCK", Vector2(x, 778), small)
		label("LEVEL 3", Vector2(x, 794), small)

# [SECTION] timing

func _process(_delta):
	var now = OS.get_ticks_usec()
	if seen > settle:
		times.append((now - last) / 1000.0)
	last = now
	seen += 1
	draws = Performance.get_monitor(Performance.RENDER_DRAW_CALLS_IN_FRAME)
	vertices = Performance.get_monitor(Performance.RENDER_VERTICES_IN_FRAME)
	if times.size() >= frames:
		report()
		if shot != "":
			var image = get_viewport().get_texture().get_data()
			image.flip_y()
			image.save_png(shot)
		get_tree().quit()

func report():
	var sorted = times.duplicate()
	sorted.sort()
	var total = 0.0
	for t in times:
		total += t
	var mean = total / times.size()
	var p95 = sorted[int(0.95 * (sorted.size() - 1))]
	print("benchmark frames=%d mean_ms=%.3f p95_ms=%.3f draw_calls=%d triangles=%d view_width=%d view_height=%d view_samples=%d" % [
		times.size(), mean, p95, draws, vertices / 3, view_size.x, view_size.y, msaa])
